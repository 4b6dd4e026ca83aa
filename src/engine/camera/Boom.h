#pragma once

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

/// The arm that carries a chasing camera: it swings after its target's heading and draws in before obstacles.
class Boom {
public:
    void Describe(Fields& fields);
    /// `bias` is in degrees round from behind the target, towards its right side.
    void Place(Shot& shot, const VirtualCamera& camera, const Orbit& orbit, float bias, float deltaTime, bool cut);

    Heading heading = Heading::positionDelta;
    float turnTime = 0.35f;    ///< seconds that it lags behind a turn
    float heightTime = 0.12f;  ///< and behind a bump
    float lookAhead = 0;       ///< metres that it aims ahead of the target
    float fastSpeed = 25;      ///< m/s at which the view is at its widest
    float fastWidening = 0;    ///< degrees of field of view that speed adds
    LayerMask obstacles;
    Handle<Object> companion;  ///< kept in view too when it parts from the target

private:
    void Track(const Pose& target, float deltaTime, bool cut);
    Vec3 Companionship(const Vec3& target, float deltaTime, bool cut);
    Vec3 Unobstructed(World& world, const Vec3& pivot, const Vec3& wanted, float deltaTime, bool cut);

    Vec3 lastPosition{0}, velocity{0};
    float yaw = 0, yawRate = 0;
    float height = 0, heightRate = 0;
    float pace = 0, paceRate = 0;    ///< 0 at rest, 1 at `fastSpeed`
    float slope = 0, slopeRate = 0;  ///< rise per metre of the way that the target goes
    float reach = 1, reachRate = 0;  ///< the share of its length that is free
    Vec3 apart{0}, apartRate{0};     ///< from the target to its companion
};

}  // namespace brakvel
