/*
 * A click changes the state and raises its event at once, and the knob catches up afterwards in a
 * routine. Both the silent `SetState` and the animated path stop the running routine, so two
 * glides never pull at the knob together. Every position goes through `MoveKnob`, which keeps
 * `sliderValue` and the slider equal.
 */
#include "game/widgets/ToggleSwitch.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"

namespace brakvel {

BRAKVEL_COMPONENT(ToggleSwitch);

void ToggleSwitch::Describe(Fields& fields) {
    FIELD_IN(sliderValue, 0, 1);
    fields.State("CurrentValue", currentValue);
    STATE(_previousValue);
    FIELD(_slider);
    FIELD(animationDuration);
    FIELD(slideEase);
    FIELD(onToggleOn);
    FIELD(onToggleOff);
    OPERATION(Toggle);
    OPERATION(ToggleByGroupManager);
    OPERATION(SetState);
}

void ToggleSwitch::Validate(const Json&) { MoveKnob(sliderValue); }

void ToggleSwitch::SetupSliderComponent() {
    if (!_slider) return Log::Info("No slider found! ({})", GetObject().Path());
    _slider->interactable = false;
    _slider->disabledColor = white;
    _slider->transition = Transition::none;
}

void ToggleSwitch::SetState(bool isOn) {
    animation.Stop();
    currentValue = _previousValue = isOn;
    MoveKnob(isOn ? 1 : 0);
}

void ToggleSwitch::SetStateAndStartAnimation(bool state) {
    // The state is stored before the event is raised, so a handler that reads `CurrentValue` sees
    // the new one. Asking for the present state raises nothing, but still restarts the glide.
    _previousValue = std::exchange(currentValue, state);
    if (_previousValue != state) (state ? onToggleOn : onToggleOff).Invoke();
    animation.Stop();
    if (_slider) animation = Start(AnimateSlider());
}

Routine ToggleSwitch::AnimateSlider() {
    const float start = _slider->Value(), end = currentValue ? 1 : 0;
    for (float time = 0; time < animationDuration;) {
        time += GetTime().realDelta;
        MoveKnob(Lerp(start, end, slideEase.Evaluate(time / animationDuration)));
        co_await NextFrame();
    }
    // The loop does not run at all when the duration is 0, and its last step may go past the
    // curve's end, so the end is set exactly.
    MoveKnob(end);
}

void ToggleSwitch::MoveKnob(float position) {
    sliderValue = position;
    if (_slider) _slider->SetValue(position);
}

}  // namespace brakvel
