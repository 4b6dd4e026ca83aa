#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brakvel {

/// A notice that hides itself. Its entrance animation ends by calling `Hide`.
class AutoHide : public Component {
public:
    void Describe(Fields& fields) override;

    /// `act` runs when the notice hides itself.
    void Show(std::function<void()> act);
    /// After `time`.
    void Hide();
    /// At once, and without the callback. Shown anew, it gets its full time again.
    void Close();

    float time = 5;  ///< real seconds
    std::function<void()> onHide;

private:
    Task pending;
};

}  // namespace brakvel
