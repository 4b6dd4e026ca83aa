/*
 * Reads the slider each frame, maps 0..1 to -1..1 and eases the axis towards the result.
 */
#include "game/widgets/SliderLerp.h"

#include "engine/ui/Slider.h"

namespace brakvel {

BRAKVEL_COMPONENT(SliderLerp);

void SliderLerp::Describe(Fields& fields) {
    REQUIRED(slide);
    FIELD(lerpSpeed);
    STATE(Value);
    STATE(targetValue);
    STATE(isDown);
}

void SliderLerp::OnFrame() {
    // Halves the distance to the centre each frame: 0.9 becomes 0.7, then 0.6.
    if (!isDown) slide->SetValue(Lerp(slide->Value(), 0.5f, 0.5f));
    targetValue = 2 * slide->Value() - 1;
    Value = Lerp(Value, targetValue, DeltaTime() * lerpSpeed);
}

}  // namespace brakvel
