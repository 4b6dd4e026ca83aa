#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brakvel {

/// A finger, the mouse, or a key that stands in for a finger.
struct Pointer {
    int id = 0;
    Vec2 position{0};  ///< pixels from the bottom left
    Vec2 local{0};     ///< canvas units from the centre of the listener's rectangle
    Vec2 motion{0};    ///< canvas units since the last call
};

/// Makes its object a control: a component that also derives from this is told of the fingers on its rectangle.
/// A control has one finger at a time, and every `OnPointerDown` is followed by an `OnPointerUp`, also when the
/// control is hidden or the window loses focus.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, when the finger was lifted over the control.
    virtual void OnClick(const Pointer&) {}
    /// Only for a listener that `TakesDrags`.
    virtual void OnDrag(const Pointer&) {}

    /// While false it hears nothing, but still covers what lies behind it.
    virtual bool AcceptsPointer() const { return true; }
    /// Also those that begin on a control below it which takes none.
    virtual bool TakesDrags() const { return false; }
    /// Whether it acts for as long as a finger rests on it, as a throttle does, rather than once for each press, as a
    /// button does. A key that was already held when it came within reach presses only those that act while held.
    virtual bool ActsWhileHeld() const { return true; }
    /// The operations bound to it, such as "UiManager.ResetBtn".
    virtual std::vector<std::string> Actions() const { return {}; }

protected:
    ~PointerListener() = default;
};

}  // namespace brakvel
