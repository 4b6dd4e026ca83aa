#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The garage's turntable: a sideways drag turns the bike on the stand.
class RotateOnSwipe : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    float rotationSpeed = 0.2f;  ///< degrees for each pixel
    Handle<Object> platter;      ///< turns with the bike

    Vec2 lastMousePosition{0};
};

}  // namespace brakvel
