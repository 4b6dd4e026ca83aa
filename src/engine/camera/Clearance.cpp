#include "engine/camera/Clearance.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace brakvel {

namespace {

// Metres.
constexpr float margin = 0.35f;  ///< holds the corners of the near plane
constexpr float headroom = 0.55f;
constexpr float highestLift = 1.6f;
constexpr float widestPost = 0.9f;

constexpr float recoveryTime = 0.35f;  ///< seconds
/// A post that sweeps past is let through, since dodging each one would make the picture pump. One that stays in the
/// way longer, as beside a crash, is a wall.
constexpr float postTime = 0.3f;

float LiftNeeded(Physics& physics, LayerMask obstacles, const Vec3& point) {
    const float depth = highestLift + headroom;
    const auto ground = physics.Raycast(point + upAxis * highestLift, -upAxis, depth, obstacles);
    return ground ? depth - ground->distance : 0;
}

struct Blocking {
    float wallShare = 1;  ///< of the way from the pivot that walls leave free
    float seenShare = 1;  ///< of that, the share from which the subjects are also in sight
};

Blocking FreeShare(Physics& physics, LayerMask obstacles, const Vec3& from, const Vec3& to,
                   std::span<const Vec3> subjects) {
    const Vec3 direction = Normalized(to - from);
    const float length = Distance(from, to);
    Blocking blocking;
    if (const auto hit = physics.Raycast(from, direction, length + margin, obstacles)) {
        const Vec3 aside = Normalized(Cross(upAxis, direction)) * widestPost;
        const auto isClear = [&](const Vec3& end) {
            return !physics.Raycast(from, Normalized(end - from), length + 1, obstacles);
        };
        blocking.seenShare = Clamp01((hit->distance - margin) / length);
        if (!isClear(hit->point + aside) || !isClear(hit->point - aside)) blocking.wallShare = blocking.seenShare;
    }
    const auto sees = [&](const Vec3& eye) {
        return std::ranges::none_of(subjects, [&](const Vec3& subject) {
            return physics.Raycast(subject, Normalized(eye - subject), Distance(eye, subject), obstacles).has_value();
        });
    };
    constexpr float step = 0.1f;
    while (blocking.seenShare > 0 && !sees(Lerp(from, to, blocking.seenShare)))
        blocking.seenShare = std::max(blocking.seenShare - step, 0.f);
    return blocking;
}

Vec3 OffSideWalls(Physics& physics, LayerMask obstacles, const Vec3& point, const Vec3& aside) {
    for (const Vec3& side : {aside, -aside})
        if (const auto wall = physics.Raycast(point, side, margin, obstacles))
            return point - side * (margin - wall->distance);
    return point;
}

}  // namespace

Vec3 Clearance::Find(World& world, LayerMask obstacles, const Vec3& pivot, Vec3 wanted, std::span<const Vec3> subjects,
                     float deltaTime, bool cut) {
    if (obstacles.bits == 0) return wanted;
    Physics& physics = world.Use<Physics>();
    if (cut) *this = {};

    lift = std::max(LiftNeeded(physics, obstacles, wanted), SmoothDamp(lift, 0, liftRate, recoveryTime, deltaTime));
    wanted.y += lift;
    const Blocking blocking = FreeShare(physics, obstacles, pivot, wanted, subjects);
    postBlocked = blocking.seenShare < blocking.wallShare ? postBlocked + deltaTime : 0;
    const float freeShare = postBlocked < postTime ? blocking.wallShare : blocking.seenShare;
    reach = std::min(freeShare, SmoothDamp(reach, 1, reachRate, recoveryTime, deltaTime));
    return OffSideWalls(physics, obstacles, Lerp(pivot, wanted, reach), Normalized(Cross(upAxis, wanted - pivot)));
}

}  // namespace brakvel
