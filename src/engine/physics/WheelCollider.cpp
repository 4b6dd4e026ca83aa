#include "engine/physics/WheelCollider.h"

namespace brakvel {

namespace {

/// The share of a slip that a tyre takes out in one step. All of it would overshoot, as the wheels share one body.
constexpr float slipCorrection = 0.5f;
/// A tyre holds back no more than the mass of a quarter car, however hard it is pressed down.
constexpr float largestMassShare = 0.25f;

}  // namespace

BRAKVEL_COMPONENT(WheelCollider);

void WheelCollider::Describe(Fields& fields) {
    FIELD_IN(radius, 0.01, 10);
    FIELD_IN(travel, 0.01, 10);
    FIELD(spring);
    FIELD(damper);
    FIELD(grip);
    FIELD(forceHeight);
    FIELD(groundLayers);
    FIELD(standIn);
    STATE(motorTorque), STATE(brakeTorque), STATE(steerAngle), STATE(isGrounded);
}

void WheelCollider::Validate(const Json& data) {
    Physics::ReadSettings(GetWorld().resources);
    if (!GetObject().GetInParents<RigidBody>()) data.Fail("a wheel needs a RigidBody above it");
}

void WheelCollider::OnEnable() {
    body = GetObject().GetInParents<RigidBody>();
    if (standIn) standIn->SetEnabled(false);
}

void WheelCollider::OnDisable() {
    if (standIn && !IsEnabled()) standIn->SetEnabled(true);
}

void WheelCollider::OnPhysicsStep() {
    const Object& mount = GetObject();
    const auto road = Use<Physics>().Raycast(mount.Position(), -mount.Up(), travel + radius, groundLayers);
    isGrounded = road.has_value();
    extension = road ? std::max(road->distance - radius, 0.f) : travel;
    if (road) PushOn(*road);
    spin = std::fmod(spin + Degrees(rollSpeed / radius) * DeltaTime(), 360.f);
}

Pose WheelCollider::WorldPose() const {
    return {GetObject().Position() - GetObject().Up() * extension, Steered() * AngleAxis(spin, rightAxis)};
}

Quat WheelCollider::Steered() const { return GetObject().Rotation() * AngleAxis(steerAngle, upAxis); }

void WheelCollider::PushOn(const RayHit& road) {
    const Vec3 pushPoint = road.point + GetObject().Up() * forceHeight;
    const Vec3 velocity = body->PointVelocity(pushPoint);
    const float compression = travel + radius - road.distance;
    const float load = std::max(spring * compression - damper * Dot(velocity, road.normal), 0.f);

    const Vec3 along = Normalized(Cross(Steered() * rightAxis, road.normal));
    const Vec3 across = Cross(road.normal, along);
    rollSpeed = Dot(velocity, along);
    const float resistance = body->mass * largestMassShare * slipCorrection / DeltaTime();  // N per m/s of slip
    // The brake takes up the motor's push as well as the roll, as far as its torque goes.
    const float drive = motorTorque / radius, brakeLimit = brakeTorque / radius;
    const float brake = Clamp(drive + resistance * rollSpeed, -brakeLimit, brakeLimit);

    // Each direction has the whole grip to itself, so that a car under full throttle still steers.
    const float limit = grip * load;
    const Vec3 tyre =
        along * Clamp(drive - brake, -limit, limit) - across * Clamp(resistance * Dot(velocity, across), -limit, limit);
    body->AddForceAtPosition(road.normal * load + tyre, pushPoint);
}

}  // namespace brakvel
