/*
 * Keeps the fill and the handle in step with one value, which code or a pointer may set.
 */
#include "game/widgets/SliderPro.h"

#include "engine/ui/Image.h"

namespace brakvel {

BRAKVEL_COMPONENT(SliderPro);

void SliderPro::Describe(Fields& fields) {
    FIELD_IN(_value, 0, 1);
    fields.State("Value", _value);
    FIELD(Handle);
    REQUIRED(Fill);
    FIELD(actOnUp);
    FIELD(interactable);
}

void SliderPro::OnCreate() {
    _rectTransform = GetObject().Get<UiRect>();
    SetValue(_value);
}

void SliderPro::OnDrag(const Pointer& pointer) {
    const float width = _rectTransform->Size().x;
    // The pointer's x counts from the middle: at width 200, x = 50 gives 0.75. A zero width yields
    // 0 instead of a division by zero.
    SetValue(width > 0 ? pointer.local.x / width + 0.5f : 0);
}

void SliderPro::SetValue(float value) {
    _value = Clamp01(value);
    Fill->fillAmount = _value;
    if (Handle) Handle->at = {_value * SizeOnCanvas(Fill->GetObject()).x, 0};
}

}  // namespace brakvel
