/*
 * Maps sideways tilt to the slider: with fullTilt at 1/3, a tilt of 1/6 g sets 0.75. A reading of
 * exactly zero, or a slider held down, changes nothing.
 */
#include "game/hud/TiltGauge.h"

#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/widgets/SliderLerp.h"

namespace brakvel {

BRAKVEL_COMPONENT(TiltGauge);

void TiltGauge::Describe(Fields& fields) {
    REQUIRED(gauge);
    FIELD_IN(fullTilt, 0.01, 1);
}

void TiltGauge::OnLateFrame() {
    const float tilt = Use<Input>().Acceleration().x;
    if (tilt != 0 && !gauge->isDown) gauge->slide->SetValue(InverseLerp(-fullTilt, fullTilt, tilt));
}

}  // namespace brakvel
