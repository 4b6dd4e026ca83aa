#include "engine/camera/Clearance.h"

#include "engine/physics/Physics.h"

namespace brakvel {

namespace {

// Metres.
constexpr float margin = 0.35f;  ///< holds the corners of the near plane
constexpr float headroom = 0.55f;
constexpr float highestLift = 1.6f;
constexpr float widestPost = 0.9f;

constexpr float recoveryTime = 0.35f;

float LiftNeeded(Physics& physics, LayerMask obstacles, const Vec3& point) {
    const float depth = highestLift + headroom;
    const auto ground = physics.Raycast(point + upAxis * highestLift, -upAxis, depth, obstacles);
    return ground ? depth - ground->distance : 0;
}

/// A post that sweeps past is let through: dodging each one would make the picture pump.
float FreeShare(Physics& physics, LayerMask obstacles, const Vec3& from, const Vec3& to) {
    const Vec3 direction = Normalized(to - from);
    const float length = Distance(from, to);
    const auto hit = physics.Raycast(from, direction, length + margin, obstacles);
    if (!hit) return 1;
    const Vec3 aside = Normalized(Cross(upAxis, direction)) * widestPost;
    const auto isClear = [&](const Vec3& end) {
        return !physics.Raycast(from, Normalized(end - from), length + 1, obstacles);
    };
    if (isClear(hit->point + aside) && isClear(hit->point - aside)) return 1;
    return Clamp01((hit->distance - margin) / length);
}

Vec3 OffSideWalls(Physics& physics, LayerMask obstacles, const Vec3& point, const Vec3& aside) {
    for (const Vec3& side : {aside, -aside})
        if (const auto wall = physics.Raycast(point, side, margin, obstacles))
            return point - side * (margin - wall->distance);
    return point;
}

}  // namespace

Vec3 Clearance::Find(World& world, LayerMask obstacles, const Vec3& pivot, Vec3 wanted, float deltaTime, bool cut) {
    if (obstacles.bits == 0) return wanted;
    Physics& physics = world.Use<Physics>();
    if (cut) *this = {};

    lift = std::max(LiftNeeded(physics, obstacles, wanted), SmoothDamp(lift, 0, liftRate, recoveryTime, deltaTime));
    wanted.y += lift;
    reach = std::min(FreeShare(physics, obstacles, pivot, wanted),
                     SmoothDamp(reach, 1, reachRate, recoveryTime, deltaTime));
    return OffSideWalls(physics, obstacles, Lerp(pivot, wanted, reach), Normalized(Cross(upAxis, wanted - pivot)));
}

}  // namespace brakvel
