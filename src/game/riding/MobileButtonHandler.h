#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

/// An on-screen button that counts for as long as it is held.
class MobileButtonHandler : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override { buttonPressed = 0; }

    /// Lets go of it. A key that is still held presses it again, as if it had just gone down.
    void OnReset();

    int direction = 1;      ///< -1 on the brake button
    int buttonPressed = 0;  ///< `direction` while it is held
};

}  // namespace brakvel
