#include "engine/camera/Boom.h"

#include "engine/camera/VirtualCamera.h"

namespace brakvel {

namespace {

constexpr float teleportSpeed = 150;  ///< m/s
constexpr float largestSag = 0.5f;    ///< metres that it may trail above or below the target
constexpr float steepestSlope = 0.4f;
constexpr float overhead = 1.3f;  ///< metres above the target to which it draws in, clear of a rider's head
constexpr float widestPair = 7;   ///< metres; of two that are further apart it stays with the companion
constexpr float bulk = 0.5f;      ///< metres from the target's origin, on the ground, to the middle of what is seen

float YawOf(const Vec3& direction) { return Degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void Orbit::Describe(Fields& fields) {
    FIELD_IN(radius, 0.1, 1000);
    FIELD(height);
}

void Boom::Describe(Fields& fields) {
    FIELD(heading);
    FIELD_IN(turnTime, 0.01, 10);
    FIELD_IN(heightTime, 0.01, 10);
    FIELD(lookAhead);
    FIELD_IN(fastSpeed, 1, 1000);
    FIELD(fastWidening);
    FIELD(obstacles);
    FIELD(lowest);
    FIELD(companion);
}

void Boom::Place(Shot& shot, const VirtualCamera& camera, const Orbit& orbit, float bias, float deltaTime, bool cut) {
    const Pose target = camera.follow->DrawnPose();
    const Vec3 subject = camera.lookAt ? camera.lookAt->DrawnPose().position : target.position;
    const Vec3 toCompanion = companion ? companion->Position() - subject : Vec3(0);
    cut |= Distance(target.position, lastPosition) > 1 + teleportSpeed * deltaTime;
    Track(target, Length(toCompanion) > 0.01f, deltaTime, cut);

    // With the two apart it centres on the pair, and backs off until both fit.
    const float gap = Length(apart.Follow(toCompanion, 0.15f, deltaTime, cut));
    const float spread = std::min(gap, widestPair);
    Vec3 shift = apart.value - Normalized(apart.value) * (spread / 2) + upAxis * (height.value - target.position.y);
    shift.y = std::max(shift.y, lowest - target.position.y);
    const Vec3 centre = target.position + shift;

    const Vec3 ahead = Euler(0, yaw.value, 0) * forwardAxis;
    Vec3 arm = Euler(0, yaw.value - bias, 0) * Vec3(0, orbit.height + 0.35f * spread, -orbit.radius - 0.55f * spread);
    arm.y += 0.6f * slope.value * Dot(arm, ahead);
    const Vec3 inSight[] = {target.position + upAxis * bulk, subject + toCompanion + upAxis * bulk};  // and companion
    shot.position = clearance.Find(camera.GetWorld(), obstacles, centre + upAxis * overhead, centre + arm,
                                   std::span(inSight, companion ? 2 : 1), deltaTime, cut);

    // The shorter the arm, the less it can afford to look past its subject.
    const float room = Clamp01(Length(Horizontal(shot.position - centre)) / orbit.radius) * Clamp01(1 - gap / 2);
    const float fromBehind = Clamp01(std::cos(Radians(bias)));
    const Vec3 lead = (ahead + upAxis * (0.6f * slope.value)) * lookAhead * fromBehind + camera.lookOffset;
    shot.rotation = LookRotation(subject + shift + lead * room - shot.position);
    shot.fieldOfView += fastWidening * pace.value;
}

void Boom::Track(const Pose& target, bool holdHeading, float deltaTime, bool cut) {
    if (cut)
        velocity = Vec3(0);
    else if (deltaTime > 0)
        velocity = (target.position - lastPosition) / deltaTime;
    lastPosition = target.position;

    const float turn = holdHeading && !cut ? 0 : WrapAngle(WantedYaw(target.rotation) - yaw.value);
    yaw.Follow(yaw.value + turn, turnTime, deltaTime, cut);
    height.Follow(target.position.y, heightTime, deltaTime, cut);
    height.value = Clamp(height.value, target.position.y - largestSag, target.position.y + largestSag);

    const float speed = Length(Horizontal(velocity));
    pace.Follow(Clamp01(speed / fastSpeed), 0.6f, deltaTime, cut);
    slope.Follow(Clamp(velocity.y / std::max(speed, 6.f), -steepestSlope, steepestSlope), 0.6f, deltaTime, cut);
}

float Boom::WantedYaw(const Quat& rotation) const {
    // By the right axis, which a wheelie or a flip leaves alone. A target on its side faces nowhere.
    const Vec3 facing = Cross(rotation * rightAxis, upAxis);
    const float facingYaw = Length(facing) > 0.3f ? YawOf(facing) : yaw.value;
    if (heading == Heading::targetForward) return facingYaw;

    // Backing up and rolling back are too slow to turn the camera round.
    const Vec3 way = Horizontal(velocity);
    const float trust = Dot(way, facing) > 0 ? InverseLerp(2, 6, Length(way)) : InverseLerp(10, 12, Length(way));
    return facingYaw + WrapAngle(YawOf(way) - facingYaw) * trust;
}

}  // namespace brakvel
