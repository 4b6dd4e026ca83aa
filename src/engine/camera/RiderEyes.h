#pragma once

#include "engine/camera/Shot.h"

namespace brakvel {

/// Sits at the followed object and looks at the look target, whose up is its own. Like a head on a neck, it holds the
/// horizon steadier than the vehicle does.
class RiderEyes : public CameraBody {
public:
    void Describe(Fields& fields) override;
    void Place(Shot& shot, const VirtualCamera& camera, float deltaTime, bool cut) override;

    float steadiness = 0.6f;  ///< the share of pitch and roll that is taken out again
    float downcast = 0;       ///< degrees that it looks below the target
    Vec3 offset{0};           ///< metres from the followed object, in the shot's own axes
    float craning = 0;        ///< metres that it rises to see over a lifted nose
};

}  // namespace brakvel
