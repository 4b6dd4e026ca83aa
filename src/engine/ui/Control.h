#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/UiComponent.h"

namespace brakvel {

/// How a control shows that it is pressed or disabled: not at all, by a tint, or also by shrinking a little.
enum class Transition { none, tint, press };
constexpr auto EnumNames(Transition) { return std::array{"none", "tint", "press"}; }

/// What buttons and sliders share: they can be disabled, and show their state on all that is below them.
class Control : public UiComponent, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void Adjust(Appearance& appearance) const override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    bool AcceptsPointer() const override { return interactable; }
    bool ActsWhileHeld() const override { return false; }

    bool interactable = true;
    Transition transition = Transition::press;
    Color pressedColor{0.82f, 0.82f, 0.86f, 1};
    Color disabledColor{0.62f, 0.62f, 0.68f, 1};

private:
    bool pressed = false;
    double releaseTime = -1;  ///< real time
};

}  // namespace brakvel
