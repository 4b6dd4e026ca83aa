#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

/// A press-and-hold button that swells under the finger.
class UiInputButton : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const Pointer&) override { SetHeld(true); }
    void OnPointerUp(const Pointer&) override { SetHeld(false); }

    Event OnDown, OnUp;
    bool isHeld = false;

private:
    void SetHeld(bool held);
};

}  // namespace brakvel
