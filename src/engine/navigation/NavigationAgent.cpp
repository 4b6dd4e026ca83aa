#include "engine/navigation/NavigationAgent.h"

#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/RigidBody.h"

namespace brakvel {

namespace {

constexpr float planInterval = 0.25f;  // seconds
constexpr float standingSpeed = 0.7f;  // m/s
constexpr float backingSpeed = 5;      // m/s
constexpr float fastestDrift = 60;     // m/s; a destination that moves faster has jumped
/// It turns for the next corner this many metres, plus so many seconds of travel, before the present one.
constexpr float turnInDistance = 1.5f, turnInSeconds = 0.2f;

}  // namespace

BRAKVEL_COMPONENT(NavigationAgent);

void NavigationAgent::Describe(Fields& fields) {
    FIELD(speed);
    FIELD(cornerSpeed);
    FIELD(braking);
    FIELD(stoppingDistance);
    FIELD(turnResponse);
    FIELD(patience);
    FIELD(backingTime);
    STATE(destination), STATE(corners), STATE(desiredVelocity);
}

void NavigationAgent::Validate(const Json& data) {
    if (!GetObject().Get<RigidBody>()) data.Fail("an agent needs a RigidBody on its object");
}

void NavigationAgent::OnEnable() {
    body = GetObject().Get<RigidBody>();
    mesh = GetWorld().FindFirst<NavigationMesh>();
    destination.reset();
    blockedTime = backingLeft = 0;
}

void NavigationAgent::SetDestination(const Vec3& point) {
    const auto elapsed = static_cast<float>(GetTime().now - destinationTime);
    drift = destination && elapsed > 0 ? Horizontal(point - *destination) / elapsed : Vec3{0};
    if (Length(drift) > fastestDrift) drift = Vec3{0};
    destination = point;
    destinationTime = GetTime().now;
    untilNextPlan = 0;
}

void NavigationAgent::OnFrame() {
    desiredVelocity = Vec3{0};
    if (!destination) return;
    untilNextPlan -= DeltaTime();
    if (untilNextPlan <= 0) Plan();
    DropPassedCorners();

    const Object& vehicle = GetObject();
    const Vec3 course = Horizontal(corners.front() - vehicle.Position());
    const float offCourse = SignedAngle(Horizontal(vehicle.Forward()), course, upAxis);
    const float forwardSpeed = Dot(body->Velocity(), vehicle.Forward());
    const float safeSpeed = SafeSpeed(offCourse);
    const float wantedSpeed = IsBackingAway(safeSpeed > 2 * standingSpeed) ? -backingSpeed : safeSpeed;
    // Rolling backwards, it takes the opposite lock to swing the nose onto its course.
    const float lock = forwardSpeed < -standingSpeed || wantedSpeed < 0 ? -1 : 1;
    const float turn = lock * turnResponse * Radians(offCourse) / std::max(std::abs(forwardSpeed), 1.f);
    desiredVelocity = vehicle.Forward() * (wantedSpeed - forwardSpeed) + vehicle.Right() * turn;
}

void NavigationAgent::Plan() {
    untilNextPlan = planInterval;
    corners.clear();
    if (mesh) mesh->FindWay(GetObject().Position(), *destination, corners);
    if (corners.empty()) corners.push_back(*destination);
}

void NavigationAgent::DropPassedCorners() {
    const float reach = turnInDistance + turnInSeconds * body->Speed();
    while (corners.size() > 1 && Length(Horizontal(corners.front() - GetObject().Position())) < reach)
        corners.erase(corners.begin());
}

float NavigationAgent::SpeedFor(float turnDegrees) const { return Lerp(speed, cornerSpeed, turnDegrees / 90); }

/// The highest speed from which it can still slow down for every corner ahead, and for the destination.
float NavigationAgent::SafeSpeed(float offCourse) const {
    const auto slowingTo = [&](float endSpeed, float metres) {
        return std::sqrt(std::max(endSpeed * endSpeed + 2 * braking * metres, 0.f));
    };
    float safe = SpeedFor(2 * std::abs(offCourse));
    Vec3 leg = Horizontal(corners.front() - GetObject().Position());
    const Vec3 firstLeg = leg;
    float metres = Length(leg);
    for (size_t index = 1; index < corners.size(); ++index) {
        const Vec3 nextLeg = Horizontal(corners[index] - corners[index - 1]);
        // A bend is often a few small corners close together, so each also counts against the present course.
        const float turn = std::max(AngleBetween(leg, nextLeg), AngleBetween(firstLeg, nextLeg));
        safe = std::min(safe, slowingTo(SpeedFor(turn), metres));
        leg = nextLeg;
        metres += Length(leg);
    }
    const float fleeing = std::max(Dot(drift, Normalized(leg)), 0.f);
    const float gap = metres + fleeing * static_cast<float>(GetTime().now - destinationTime) - stoppingDistance;
    return std::min(safe, std::max(fleeing + Sign(gap) * slowingTo(0, std::abs(gap)), 0.f));
}

bool NavigationAgent::IsBackingAway(bool wantsToMove) {
    backingLeft -= DeltaTime();
    blockedTime = wantsToMove && backingLeft <= 0 && body->Speed() < standingSpeed ? blockedTime + DeltaTime() : 0;
    if (blockedTime > patience) backingLeft = backingTime;
    return backingLeft > 0;
}

}  // namespace brakvel
