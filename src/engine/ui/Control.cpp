/*
 * Tracks whether a control is pressed and turns that into a look. Pointer calls set the state, and
 * Adjust reads it during layout, from where the tint passes on to the children.
 */
#include "engine/ui/Control.h"

namespace brakvel {
namespace {

constexpr float pressedScale = 0.94f;
constexpr float recoverySeconds = 0.12f;

}  // namespace

void Control::Describe(Fields& fields) {
    FIELD(interactable);
    FIELD(transition);
    FIELD(pressedColor);
    FIELD(disabledColor);
    STATE(pressed);
}

void Control::Adjust(Appearance& appearance) const {
    if (transition == Transition::none) return;
    // Full while held; 0.06 s after release it is 1 - 0.06 / 0.12 = 0.5. The initial release time
    // of -1 lies far enough back to count as recovered.
    const float depth = pressed ? 1 : 1 - static_cast<float>(GetTime().realNow - releaseTime) / recoverySeconds;
    appearance.tint = appearance.tint * (interactable ? Lerp(white, pressedColor, Clamp01(depth)) : disabledColor);
    if (transition == Transition::press) appearance.scale *= Lerp(1, pressedScale, depth);
}

void Control::OnPointerDown(const Pointer&) { pressed = true; }

void Control::OnPointerUp(const Pointer&) {
    pressed = false;
    releaseTime = GetTime().realNow;
}

}  // namespace brakvel
