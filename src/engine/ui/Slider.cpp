/*
 * Turns a finger's place across the rectangle into a value, and shows it by moving the handle's
 * anchor. A press goes through OnDrag too, so the value jumps to the finger at once.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiRect.h"

namespace brakvel {

BRAKVEL_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    FIELD_IN(value, 0, 1);
    FIELD(handle);
}

void Slider::OnCreate() { Show(); }

void Slider::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    // The finger is measured from the centre: at width 200, x = 50 gives (50 + 100) / 200 = 0.75.
    const float halfWidth = SizeOnCanvas(GetObject()).x / 2;
    SetValue(InverseLerp(-halfWidth, halfWidth, pointer.local.x));
}

void Slider::SetValue(float newValue) {
    value = Clamp01(newValue);
    Show();
}

void Slider::Show() {
    if (handle) handle->anchor.min.x = handle->anchor.max.x = value;
}

}  // namespace brakvel
