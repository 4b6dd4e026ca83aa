#pragma once

#include "engine/camera/Boom.h"

namespace brakvel {

/// Keeps its camera on a circle around the followed object, at a set angle from its heading.
class OrbitalFollow : public CameraBody {
public:
    void Describe(Fields& fields) override;
    void Place(Shot& shot, const VirtualCamera& camera, float deltaTime, bool cut) override;

    Orbit orbit;
    float headingBias = 0;  ///< degrees round from behind the target, towards its right side
    Boom boom;

private:
    Damped<float> shownBias;
};

}  // namespace brakvel
