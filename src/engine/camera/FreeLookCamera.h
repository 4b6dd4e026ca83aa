#pragma once

#include "engine/camera/Boom.h"
#include "engine/camera/VirtualCamera.h"

namespace brakvel {

/// A chase camera that a finger on the open picture drags around its target, and up and down through three orbits.
/// Left alone, it drifts back behind the target on the middle one.
class FreeLookCamera : public VirtualCamera {
public:
    void Describe(Fields& fields) override;

    Orbit top{3, 4}, middle{4, 1}, bottom{3, -0.3f};
    Boom boom;
    Vec2 dragGain{200, 3};  ///< degrees round, and orbits up, for a drag of one screen height
    float restTime = 1.5f;  ///< seconds before it drifts back
    float returnTime = 0.6f;

protected:
    void Place(Shot& shot, float deltaTime, bool cut) override;

private:
    void FollowFinger();

    Damped<float> round;  ///< degrees
    Damped<float> level;  ///< -1 on the bottom orbit, 1 on the top one
    std::optional<int> finger;
    Vec2 fingerPosition{0};
    float rested = 0;
};

}  // namespace brakvel
