#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class SliderLerp;

/// Shows how far the phone is tipped, on a slider that springs back when it is level.
class TiltGauge : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    Handle<SliderLerp> gauge;
    float fullTilt = 1.f / 3;  ///< g that reach either end
};

}  // namespace brakvel
