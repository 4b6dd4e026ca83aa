#pragma once

#include "engine/camera/Clearance.h"
#include "engine/camera/Shot.h"

namespace brakvel {

enum class Heading {
    positionDelta,  ///< the way that the target moves; the way that it faces, while it is slow
    targetForward,
};
constexpr auto EnumNames(Heading) { return std::array{"positionDelta", "targetForward"}; }

/// A circle around the target.
struct Orbit {
    void Describe(Fields& fields);

    float radius = 4;  ///< metres
    float height = 1;
};

/// A value that follows its goal like a critically damped spring.
template <class T>
struct Damped {
    const T& Follow(const T& goal, float lag, float deltaTime, bool cut) {
        if (cut) *this = {goal};
        if (deltaTime > 0) value = SmoothDamp(value, goal, rate, lag, deltaTime);
        return value;
    }

    T value{0};
    T rate{0};
};

/// The arm that carries a chasing camera: it swings after its target's heading and draws in before obstacles.
class Boom {
public:
    void Describe(Fields& fields);
    /// `bias` is in degrees round from behind the target, towards its right side.
    void Place(Shot& shot, const VirtualCamera& camera, const Orbit& orbit, float bias, float deltaTime, bool cut);

    Heading heading = Heading::positionDelta;
    float turnTime = 0.3f;     ///< seconds that it lags behind a turn
    float heightTime = 0.12f;  ///< and behind a bump
    float lookAhead = 0;       ///< metres that it aims ahead of the target
    float fastSpeed = 25;      ///< m/s at which the view is at its widest
    float fastWidening = 0;    ///< degrees of field of view that speed adds
    LayerMask obstacles;
    float lowest = -100000;    ///< it follows no deeper than this height, such as that of a sea
    Handle<Object> companion;  ///< kept in view too when it parts from the look target

private:
    void Track(const Pose& target, bool holdHeading, float deltaTime, bool cut);
    float WantedYaw(const Quat& rotation) const;

    Vec3 lastPosition{0}, velocity{0};
    Damped<float> yaw, height;
    Damped<float> pace;   ///< 0 at rest, 1 at `fastSpeed`
    Damped<float> slope;  ///< rise per metre of the way that the target goes
    Damped<Vec3> apart;   ///< from the look target to the companion
    Clearance clearance;
};

}  // namespace brakvel
