#include "engine/navigation/NavigationAgent.h"

#include <utility>

#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/RigidBody.h"

namespace brakvel {

namespace {

constexpr float planInterval = 0.25f;     // seconds
constexpr float offMeshTolerance = 0.5f;  // metres
constexpr float standingSpeed = 0.7f;     // m/s
constexpr float backingSpeed = 5;         // m/s
constexpr float fastestDrift = 60;        // m/s; a destination that moves faster has jumped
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
    // What the mesh does not cover, it tries in a straight line.
    if (corners.empty() || Length(Horizontal(corners.back() - *destination)) > offMeshTolerance)
        corners.push_back(*destination);
}

void NavigationAgent::DropPassedCorners() {
    const float reach = turnInDistance + turnInSeconds * body->Speed();
    while (corners.size() > 1 && Length(Horizontal(corners.front() - GetObject().Position())) < reach)
        corners.erase(corners.begin());
}

float NavigationAgent::MetresLeft() const {
    float metres = 0;
    Vec3 from = GetObject().Position();
    for (const Vec3& corner : corners) metres += Length(Horizontal(corner - std::exchange(from, corner)));
    return metres;
}

/// The highest speed from which it can still slow down for every corner ahead, and for the destination.
float NavigationAgent::SafeSpeed(float offCourse) const {
    const float metresLeft = MetresLeft();
    const float topSpeed = speed.Evaluate(metresLeft);
    const auto speedFor = [&](float turn) {
        return std::min(topSpeed, cornerSpeed / std::sqrt(Clamp(turn / 90, 0.01f, 1)));
    };
    const auto slowingTo = [&](float endSpeed, float metres) {
        return std::sqrt(endSpeed * endSpeed + 2 * braking * metres);
    };

    float safe = speedFor(2 * std::abs(offCourse));
    const Vec3 firstLeg = Horizontal(corners.front() - GetObject().Position());
    Vec3 leg = firstLeg;
    float metres = 0;
    for (size_t index = 1; index < corners.size(); ++index) {
        metres += Length(leg);
        const Vec3 nextLeg = Horizontal(corners[index] - corners[index - 1]);
        // A bend is often a few small corners close together, so each also counts against the present course.
        const float turn = std::max(AngleBetween(leg, nextLeg), AngleBetween(firstLeg, nextLeg));
        safe = std::min(safe, slowingTo(speedFor(turn), metres));
        leg = nextLeg;
    }
    const float fleeing = std::max(Dot(drift, Normalized(leg)), 0.f);
    const float gap = metresLeft + fleeing * static_cast<float>(GetTime().now - destinationTime) - stoppingDistance;
    return Clamp(fleeing + Sign(gap) * slowingTo(0, std::abs(gap)), 0, safe);
}

bool NavigationAgent::IsBackingAway(bool wantsToMove) {
    backingLeft -= DeltaTime();
    blockedTime = wantsToMove && backingLeft <= 0 && body->Speed() < standingSpeed ? blockedTime + DeltaTime() : 0;
    if (blockedTime > patience) backingLeft = backingTime;
    return backingLeft > 0;
}

}  // namespace brakvel
