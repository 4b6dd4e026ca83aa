#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

class Slider;

/// An on/off switch whose knob, a slider's handle, glides from end to end.
class ToggleSwitch : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;
    /// Shows the authored `sliderValue`.
    void Validate(const Json& data) override;
    void OnCreate() override { SetupSliderComponent(); }
    void OnClick(const Pointer&) override { Toggle(); }
    bool ActsWhileHeld() const override { return false; }

    bool CurrentValue() const { return currentValue; }
    void Toggle() { SetStateAndStartAnimation(!currentValue); }
    void ToggleByGroupManager(bool state) { SetStateAndStartAnimation(state); }
    /// At once, and without an event.
    void SetState(bool isOn);

    float sliderValue = 0;
    float animationDuration = 0.5f;  ///< real seconds
    Curve slideEase{{{0, 0}, {1, 1}}, true};
    Event onToggleOn, onToggleOff;

private:
    void SetupSliderComponent();
    void SetStateAndStartAnimation(bool state);
    Routine AnimateSlider();
    void MoveKnob(float position);

    Handle<Slider> _slider;
    bool currentValue = false;
    bool _previousValue = false;
    Task animation;
};

}  // namespace brakvel
