// The part of BikeController that acts on the bodies: steering, grip, balance and flight.

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "game/riding/BikeController.h"

namespace brakvel {
namespace {

// Share of full steer up to which SteeredHeading uses the gentle angle.
constexpr float slightSteer = 0.75f;
constexpr float wheelieTurnRate = 60;  // degrees a second at full steer
// Measured from the centre, so it must exceed the wheel's radius for a tyre on the ground to grip.
constexpr float gripRange = 0.5f;      // metres from a wheel's centre to the ground

void SetFriction(const Asset<PhysicMaterial>& material, const Vec2& friction) {
    if (!material) return;
    material->staticFriction = friction.x;
    material->dynamicFriction = friction.y;
}

}  // namespace

int BikeController::GetBikeFullTiltAngle(const RigidBody& frontWheel, const RigidBody& rearWheel,
                                         const RigidBody* secondFrontWheel) const {
    Vec3 front = frontWheel.GetObject().Position();
    const Vec3 rear = rearWheel.GetObject().Position();
    // Settled before the averaging below, so the main front wheel alone decides which way the bike
    // tilts.
    const bool noseUp = front.y > rear.y;
    if (secondFrontWheel) front = (front + secondFrontWheel->GetObject().Position()) / 2.f;
    return GetBikeFullTiltAngle(front, rear, GetObject().Position(), noseUp);
}

int BikeController::GetBikeFullTiltAngle(const Vec3& front, const Vec3& rear, const Vec3& frame, bool noseUp) {
    // The frame's origin lies below the axles, so a lean moves it off to the side of the wheelbase, and a level bike
    // would read as lifted. Seen from the side, as the tilt is meant, it stays put.
    const Vec3 side = Normalized(Cross(front - rear, upAxis));
    // Takes out the part of the frame's offset that points sideways and leaves the rest.
    const Vec3 seen = frame - side * Dot(frame - rear, side);
    // Measured at the lower wheel. Nose up, the line from the rear wheel to the frame points
    // forwards, and a 45 degree climb reads 45. Nose down, the line from the front wheel points
    // backwards and the same slope reads 135, hence the 180 minus below.
    const float between = AngleBetween(front - rear, Horizontal(seen - (noseUp ? rear : front)));
    return TruncateToInt(noseUp ? between : 180 - between);
}

// 350 gives -10, and 180 stays 180. Angles below -180 are not brought into range.
float BikeController::wrapangle(float angle) {
    const float turn = std::fmod(angle, 360.f);
    return turn > 180 ? turn - 360 : turn;
}

float BikeController::PitchMagnitude() const { return std::abs(wrapangle(GetObject().EulerAngles().x)); }

// A steer of 0.5 with a gentle angle of 10 turns the wheel 5 degrees from the heading; a steer of
// 0.8 where the curve gives 30 turns it 24.
float BikeController::SteeredHeading(float gentleAngle) const {
    const float lock = std::abs(customSteerAxis) > slightSteer ? steerAngle.Evaluate(rb->Speed()) : gentleAngle;
    return Heading() + customSteerAxis * lock;
}

// Turns the whole velocity about the vertical, so the speed is kept. It covers one physics step:
// at 0.02 s, full steer gives 1.2 degrees.
void BikeController::SteerWheelie() {
    rb->SetVelocity(AngleAxis(customSteerAxis * wheelieTurnRate * Time::fixedStep, upAxis) * rb->Velocity());
}

void BikeController::TurnWheel(Object& wheel, float heading) {
    wheel.SetRotation(Euler(GetObject().EulerAngles().x, heading, 0));
    wheel.Get<ConfigurableJoint>()->SetAxis(rightAxis);
}

// The rear wheel's rotation brings the heading, lean and spin; the parent adds the steer to it.
void BikeController::PoseFrontWheel(Object& visual, const Object& rearWheel, float steerDegrees) {
    // The sine and cosine share the tip between the x and z angles by heading: at 0 degrees it is
    // all in z, at 90 all in x.
    const float heading = Radians(Heading()), tip = -customSteerAxis * axisAngle;
    xQuat = std::sin(heading);
    zQuat = std::cos(heading);
    visual.SetRotation(Euler(xQuat * tip, steerDegrees, zQuat * tip));
    if (!visual.Children().empty()) visual.Children().front()->SetLocalRotation(rearWheel.Rotation());
}

void BikeController::CoastToStop() {
    if (!Approximately(rawCustomAccelerationAxis, 0) || !isReversing || InWheelie()) return;
    // Half-way through a flip the bike also travels tail first, and must not stall in mid-air.
    if (isAirborne) return;
    // Shrinking by 5% a step would never quite reach zero, so the last bit is cut off. From 1 m/s
    // the bike stands after 45 steps.
    const float kept = rb->Speed() * 0.95f < 0.1f ? 0 : 0.95f;
    rb->SetVelocity(rb->Velocity() * kept);
    rb->SetAngularVelocity(rb->AngularVelocity() * kept);
}

// Needs the wheel bodies from OnStart.
void BikeController::Grip() {
    const auto& [fPhysicMaterial, rPhysicMaterial, fFriction, rFriction] = wheelFrictionSettings;
    SetFriction(fPhysicMaterial, fFriction);
    SetFriction(rPhysicMaterial, rFriction);
    GripSideways(*fWheelRb, fFriction);
    GripSideways(*rWheelRb, rFriction);
}

void BikeController::GripSideways(RigidBody& wheel, const Vec2& friction) {
    const Object& object = wheel.GetObject();
    if (!Use<Physics>().Raycast(object.Position(), -upAxis, gripRange)) return;
    Vec3 velocity = object.DirectionToLocal(wheel.Velocity());
    // Local x runs along the axle, so only the sideways slip shrinks, not the rolling. Frictions
    // of 2 and 2 leave a quarter of it each step; a sum of 1 or less, even 0, leaves it whole.
    velocity.x *= Clamp01(1 / (friction.x + friction.y));
    wheel.SetVelocity(object.DirectionToWorld(velocity));
}

void BikeController::TrackFrontWheel() {
    // Must come before lastVelocity is overwritten. Dropping from 10 to 9 m/s in 0.02 s gives 50
    // m/s² against the travel.
    deceleration = (fWheelRb->Velocity() - lastVelocity) / Time::fixedStep;
    lastVelocity = fWheelRb->Velocity();
    lastDeceleration = deceleration;
}

void BikeController::Balance() {
    // Set ahead of the stunt check, so the cap on the spin holds in stunts too.
    rb->maxAngularVelocity = maxAngularVelocity;
    if (stuntMode) return;

    const Object& frame = GetObject();
    const float speed = rb->Speed();
    // The wanted roll. A turn lean of 20 degrees counts in full from 7.5 m/s, as 10 degrees at
    // 3.75 m/s, and never as less than 6.
    const float lean = Clamp(speed / 7.5f, 0.3f, 1) * turnLeanAmount + GroundConformity(groundConformity);
    // Unwrapped, a roll of -10 would read as 350 and send the bike the long way round.
    const float error = lean - wrapangle(frame.EulerAngles().z);
    const float rollRate = frame.DirectionToLocal(rb->AngularVelocity()).z;
    // Taking off part of the roll rate eases the torque before the bike swings past its target.
    const float steadied = error - Lerp(0.8f, 1.5f, speed / 10) * velocityStabilizationFactor * rollRate;

    // Near the vertical, roll and heading lose their meaning, so there the bike may only pitch.
    const float fade = Clamp01(1 - PitchMagnitude() / 75);
    // The fade drops below 0.2 once the pitch passes 60 degrees. Setting the constraints on each
    // run also frees the bike again when it comes back down.
    rb->constraints = fade < 0.2f ? pitchOnly : Constraints{};
    if (fade < 0.2f) return;
    // Squared, so the help fades early: at 30 degrees of pitch 36% of it is left.
    rb->AddTorque(frame.Forward() * (fade * fade * CalculateSpeedAdjustedTorque(steadied, speed)),
                  ForceMode::acceleration);
    ApplyAdvancedDamping(std::abs(error) > 5 || speed < 2);
}

float BikeController::GroundConformity(bool toggle) {
    // While the toggle is on, the present roll cancels out of the error in Balance, and only the
    // turn lean is left to correct.
    if (toggle) groundZ = wrapangle(GetObject().EulerAngles().z);
    return groundZ;
}

float BikeController::CalculateSpeedAdjustedTorque(float error, float speed) const {
    const float deadBand = Lerp(0.5f, 0.2f, speed / 10);
    // Close to upright a full response would make the bike tremble, so it gets only a faint pull.
    if (std::abs(error) < deadBand) return error * 0.05f;
    const float effort = Lerp(0.5f, 1.2f, speed / 15) * Clamp(error / maxLeanAngle, -1.5f, 1.5f);
    // Small efforts are softened further. An error of half maxLeanAngle at 15 m/s is an effort of
    // 0.6, which gives a response of about 0.66.
    const float response = Lerp(0.4f, 1, (std::abs(effort) - 0.3f) / 0.7f);
    return balanceStiffness * maxLeanAngle * effort * response;
}

void BikeController::ApplyAdvancedDamping(bool strongDamping) {
    const Object& frame = GetObject();
    const Vec3 weights{0.7f, 0.4f, Lerp(2, 0.8f, rb->Speed() / 10)};
    // The weights are for pitch, yaw and roll. Each product must stay below 1, or the damping
    // would reverse the spin instead of slowing it.
    const Vec3 kept = 1.f - weights * (balanceDamping * (strongDamping ? 3 : 1) * Time::fixedStep);
    rb->SetAngularVelocity(frame.DirectionToWorld(frame.DirectionToLocal(rb->AngularVelocity()) * kept));
}

std::optional<float> BikeController::TestAirTime() {
    const auto hit = Use<Physics>().Raycast(GetObject().Position() + upAxis, -upAxis, infinity, layerGround);
    // With no ground below, isAirborne keeps its last value.
    if (!hit) return {};
    // The ray starts 1 m up, so a flight begins once the frame is more than 2 m above the ground.
    const bool wasGrounded = !std::exchange(isAirborne, hit->distance > flightHeight);
    if (isAirborne && wasGrounded) flips.TakeOff(GetObject().Rotation());
    return hit->distance;
}

// Runs before ReportRide can pay for a stunt. Clearing wheelieInput keeps a held button from
// acting in flight.
void BikeController::DoAirStunt() {
    countingMoney = true;
    wheelieInput = false;
    // The on-screen buttons' raw ±2 spins the bike twice as hard as a key's ±1.
    const float pitching = rawCustomAccelerationAxis * -3 * airTimeSettings.airTimeRotationSensitivity;
    rb->AddTorque(GetObject().Right() * pitching, ForceMode::impulse);
}

void BikeController::Pitch(float acceleration) {
    rb->AddTorque(GetObject().Right() * acceleration, ForceMode::acceleration);
}

void BikeController::Push(float newtons) { rb->AddForce(GetObject().Forward() * newtons); }

void BikeController::CurbLearner() {
    if (!TutorialFinished() && PitchMagnitude() > LearnerPitchLimit()) Pitch(-wheeliePower * 0.05f);
}

}  // namespace brakvel
