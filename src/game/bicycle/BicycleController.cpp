/*
 * Rides a bicycle one physics step at a time: it steers, drives and brakes with forces on the
 * frame and wheels, poses the visible parts, damps hard landings, and then handles flight,
 * wheelies and flips. The order matters because the steps pass results through fields: TurnCrank
 * sets the crank angle that PoseDrivetrain and Sway read, and Fly sets stuntMode before the
 * wheelie is held. Other values arrive a step late, such as isWheelie in Steer and the pedalling
 * sway in PoseSteering.
 */
#include "game/bicycle/BicycleController.h"

#include "engine/physics/Physics.h"
#include "game/ads/AdsManager.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/bicycle/ProceduralIKHandler.h"

namespace brakvel::KelvoScripts {
namespace {

constexpr float sprintSpeed = 20;       // m/s
constexpr float gentleSteerAngle = 20;  // degrees for each unit of a slight steer
constexpr int learnerTilt = 50;         // degrees beyond which a learner gets no more lift
constexpr int balanceTilt = 60;         // degrees at which the rider's weight changes from lifting to lowering
constexpr float backflipSpeed = 15;     // m/s at take-off beyond which the bicycle turns over by itself
constexpr float slopeReach = 1.5f;      // metres below the frame within which a slope weakens the steering

}  // namespace

BRAKVEL_COMPONENT(BicycleController);

void CycleGeometry::Describe(Fields& fields) {
    REQUIRED(handles);
    REQUIRED(lowerFork);
    REQUIRED(fWheelVisual);
    REQUIRED(RWheel);
    REQUIRED(crank);
    REQUIRED(lPedal);
    REQUIRED(rPedal);
    FIELD(fGear);
    FIELD(rGear);
}

void PedalAdjustments::Describe(Fields& fields) {
    FIELD(crankRadius);
    FIELD(lPedalOffset);
    FIELD(rPedalOffset);
    FIELD(pedalingSpeed);
}

void BicycleController::Describe(Fields& fields) {
    BikeController::Describe(fields);
    REQUIRED(cycleGeometry);
    REQUIRED(fPhysicsWheel);
    REQUIRED(rPhysicsWheel);
    FIELD(accelerationCurve);
    FIELD(torque);
    FIELD(topSpeed);
    FIELD(relaxedSpeed);
    FIELD(oscillationAmount);
    FIELD(oscillationAffectSteerRatio);
    FIELD(pedalAdjustments);
    FIELD(restingCrank);
    FIELD(wheelieToggle);
    FIELD(inelasticCollision);
    FIELD(bunnyHopStrength);
    FIELD(steeringDamping);
    FIELD(wayPointSystem);
    STATE(sprint);
    STATE(bunnyHopInputState);
    STATE(cycleOscillation);
    STATE(oscillationSteerEffect);
    STATE(crankSpeed);
    STATE(crankCurrentQuat);
    STATE(crankLastQuat);
    STATE(currentWheelAngle);
    STATE(impactFrames);
    STATE(isWheelie);
    STATE(isBunnyHopping);
    STATE(bunnyHopAmount);
    STATE(airborneSpeed);
    STATE(iKHandler);
    STATE(initialHandlesRotation);
    STATE(initialLowerForkLocalRotaion);
    OPERATION(ResetBike);
}

void BicycleController::Validate(const Json& data) {
    if (!wayPointSystem.ListsMatch()) data["wayPointSystem"].Fail("the five lists of a recording must be equally long");
}

void BicycleController::OnStart() {
    // The rider is optional; without one iKHandler is not set here, and Fly and TakeOff test it
    // before use.
    if (const auto* rider = GetObject().GetInTree<CyclistAnimController>()) {
        iKHandler = rider->GetObject().Get<ProceduralIKHandler>();
        camPar = rider->camPar;
    }
    BikeController::OnStart();
    currentTopSpeed = topSpeed;
    // Starts from the frame's heading, or the first steps would swing the wheel round from zero.
    currentWheelAngle = Heading();
    // PoseSteering applies each steer to these rest poses and not to the last pose, so the angles
    // do not add up over the steps.
    initialHandlesRotation = cycleGeometry.handles->LocalRotation();
    initialLowerForkLocalRotaion = cycleGeometry.lowerFork->LocalRotation();
    // Only a playback needs the lists it was loaded with; otherwise they start empty.
    if (wayPointSystem.recordingState != RecordingState::Playback) wayPointSystem.Clear();
    wheelieInput = false;
}

void BicycleController::PlaceRolling(const Vec3& position, float yaw, float speed) {
    BikeController::PlaceRolling(position, yaw, speed);
    // Without this HandleSteering would turn the wheel from its old heading towards the new one.
    currentWheelAngle = yaw;
}

void BicycleController::OnPhysicsStep() {
    angle = GetBikeFullTiltAngle(*fWheelRb, *rWheelRb);
    currentSpeed = rb->Speed();
    Steer();
    Drive();
    Brake();
    CoastToStop();
    rb->centerOfMass = stuntMode ? BoxCenter() : centerOfMassOffset;
    Balance();
    PoseSteering();
    TurnCrank();
    PoseDrivetrain();
    Sway();
    Grip();
    AbsorbImpacts();
    Fly();
    // A learner's wheelie that is too steep ends the step here, so flips are not counted and the
    // ride is not reported.
    if (!LiftFront()) return;
    TakeOff();
    CountFlips();
    // A stunt in the air rules out holding a wheelie, while reverseWheelie gets in without
    // wheelieInput.
    if (!(stuntMode && isAirborne) && (wheelieInput || reverseWheelie)) HoldWheelie();
    ReportRide(0);
    if (IsLevel()) isWheelie = false;
}

void BicycleController::Steer() {
    if (!isWheelie && !isAirborne && !stuntMode) return HandleSteering();
    // The bicycle may turn meanwhile, and the wheel must not come down on its old heading.
    currentWheelAngle = Heading();
    if (!isWheelie) return;
    if (!ai && neonLight) neonLight->SetActive(false);
    SteerWheelie();
}

void BicycleController::HandleSteering() {
    const Object& frame = GetObject();
    // The frame's origin lies on the ground, so the ray starts within the frame, which it passes through.
    const auto ground = Use<Physics>().Raycast(frame.PointToWorld(BoxCenter()), -upAxis, slopeReach);
    // No ground within reach counts as level, which leaves the steering at full strength.
    const float slope = ground ? AngleBetween(ground->normal, upAxis) : 0;

    const float lacking = WrapAngle(SteeredHeading(gentleSteerAngle) - currentWheelAngle);
    // Closes a share of the gap in each step: at a fixed step of 0.02 and a damping of 5 that is a
    // tenth, so 20 degrees shrink to 18.
    currentWheelAngle += lacking * Clamp01(Time::fixedStep * steeringDamping);
    TurnWheel(FrontWheel(), currentWheelAngle);
    // A slope of 15 degrees halves the turning torque, and 30 or more removes it.
    rb->AddTorque(frame.Up() * (customSteerAxis * 25 * Clamp01(1 - slope / 30)), ForceMode::acceleration);
}

void BicycleController::Drive() {
    sprint = currentSpeed >= sprintSpeed;
    // The limit glides between the two speeds instead of jumping; at a fixed step of 0.02 it
    // covers 2% of the gap in a step.
    currentTopSpeed = Lerp(currentTopSpeed, sprint ? topSpeed : topSpeed * relaxedSpeed, Time::fixedStep);
    if (currentSpeed >= currentTopSpeed || rawCustomAccelerationAxis <= 0) return;
    // The wheel is turned even in the air, but the frame is pushed only with footing.
    rWheelRb->AddTorque(GetObject().Right() * (torque * customAccelerationAxis));
    if (HasFooting()) Push(accelerationCurve.Evaluate(customAccelerationAxis));
}

void BicycleController::Brake() {
    // Standing still counts as reversing too, since the forward speed is then below 0.2.
    isReversing = Dot(rb->Velocity(), GetObject().Forward()) < 0.2f;
    if (rawCustomAccelerationAxis < 0 && HasFooting())
        Push(-accelerationCurve.Evaluate(customAccelerationAxis) * (TutorialFinished() ? 0.5f : 1));
}

void BicycleController::PoseSteering() {
    const float steer = customSteerAxis * steerAngle.Evaluate(currentSpeed) + oscillationSteerEffect * 5;
    const float tip = -customSteerAxis * axisAngle;
    cycleGeometry.handles->SetLocalRotation(Euler(0, steer, 0) * initialHandlesRotation);
    cycleGeometry.lowerFork->SetLocalRotation(Euler(0, steer, tip) * initialLowerForkLocalRotaion);
    PoseFrontWheel(*cycleGeometry.fWheelVisual, *cycleGeometry.RWheel, steer);
}

void BicycleController::TurnCrank() {
    crankCurrentQuat = cycleGeometry.RWheel->EulerAngles().x;
    // Swaps in the new angle while subtracting the old one. Wrapping keeps a full turn from
    // showing as a jump: 358 to 4 counts as 6 degrees.
    const float wheelTurn = WrapAngle(crankCurrentQuat - std::exchange(crankLastQuat, crankCurrentQuat));
    if (customAccelerationAxis > 0 && HasFooting()) {
        // The root tames a fast wheel, as four times the turn only doubles the stroke. Full
        // throttle, a turn of 8 and a pedalingSpeed of 2 give 4 degrees.
        const float stroke = std::sqrt(customAccelerationAxis * std::abs(wheelTurn * pedalAdjustments.pedalingSpeed));
        crankSpeed = std::fmod(crankSpeed + stroke, 360.f);
    } else if (std::floor(crankSpeed) > restingCrank) {
        // Past the rest angle the crank runs back by 6 degrees a step, and below it the crank
        // eases up. With a rest of 30, 40 goes to 34, then 28, then creeps towards 30.
        crankSpeed -= 6;
    } else if (std::floor(crankSpeed) < restingCrank) {
        crankSpeed = Lerp(crankSpeed, restingCrank, 5 * Time::fixedStep);
    }
}

void BicycleController::PoseDrivetrain() {
    const Quat crankRotation = Euler(crankSpeed, 0, 0);
    const Vec3 arm = crankRotation * upAxis * pedalAdjustments.crankRadius;
    cycleGeometry.crank->SetLocalRotation(crankRotation);
    // One arm is subtracted on the left and added on the right, which keeps the pedals half a turn
    // apart.
    cycleGeometry.lPedal->SetLocalPosition(pedalAdjustments.lPedalOffset - arm);
    cycleGeometry.rPedal->SetLocalPosition(pedalAdjustments.rPedalOffset + arm);
    if (cycleGeometry.fGear) cycleGeometry.fGear->SetRotation(cycleGeometry.crank->Rotation());
    if (cycleGeometry.rGear) cycleGeometry.rGear->SetRotation(RearWheel().Rotation());
}

void BicycleController::Sway() {
    // Grows as the speed falls short of the top: 10 out of 12 gives 1.2. The test for zero speed
    // avoids a division by zero and gives the maximum.
    const auto effort = [&](float top) { return currentSpeed > 0 ? Clamp(top / currentSpeed, 1, 1.5f) : 1.5f; };
    const bool strains = (currentSpeed > 5 && sprint && !isReversing) || !HasFooting();
    // Builds up and fades at 2 a second, so going from 0.1 to 1 takes 0.45 s.
    pickUpSpeed = Clamp(pickUpSpeed + (strains ? 2 : -2) * Time::fixedStep, 0.1f, 1);
    // The sway peaks on one side at a crank angle of 0 and on the other at 180, one cycle for each
    // turn of the crank.
    cycleOscillation = pickUpSpeed * oscillationAmount * effort(currentTopSpeed) * std::sin(-Radians(crankSpeed + 90));
    // The lean fades in with speed and is full from 10 m/s; at rest there is none.
    turnLeanAmount = std::min(0.1f * currentSpeed, 1.f) * -leanCurve.Evaluate(customLeanAxis);
    oscillationSteerEffect =
        cycleOscillation * Clamp01(customAccelerationAxis) * oscillationAffectSteerRatio * effort(topSpeed);
}

void BicycleController::AbsorbImpacts() {
    // Taken before TrackFrontWheel is called, so it still holds what the previous step left.
    const bool wasFalling = lastDeceleration.y < -1;
    TrackFrontWheel();
    // A hard landing sets 30, the next step clamps that to 15, and then it counts down, so the
    // damping below lasts 16 steps.
    impactFrames = wasFalling && deceleration.y > 200 ? 30 : std::clamp(impactFrames - 1, 0, 15);
    if (impactFrames == 0 || !inelasticCollision) return;
    for (const Handle<RigidBody>& wheel : {fWheelRb, rWheelRb}) {
        const Vec3 velocity = wheel->Velocity();
        // Upward speed is turned downward, 3 up becoming 3 down, which keeps the wheels from
        // bouncing; the horizontal speed is untouched.
        wheel->SetVelocity({velocity.x, -std::abs(velocity.y), velocity.z});
    }
}

void BicycleController::Fly() {
    const std::optional<float> height = TestAirTime();
    if (!height) return;
    if (!isWheelie && !ai && neonLight) neonLight->SetActive(*height < 1.2f);
    // TakeOff switches the handler on again once the bicycle is grounded.
    if (*height > 2 && iKHandler) iKHandler->SetEnabled(false);
    stuntMode = *height > airTimeSettings.heightThreshold && airTimeSettings.freestyle;
    if (!stuntMode) return;
    DoAirStunt();
    rb->AddTorque(upAxis * (customSteerAxis * 4 * airTimeSettings.airTimeRotationSensitivity), ForceMode::impulse);
}

bool BicycleController::LiftFront() {
    rb->angularDrag = 1;
    // Decided afresh in each step; HoldWheelie may set it again afterwards.
    isWheelie = wheelieInput && !isAirborne;
    if (!isWheelie) return true;
    customAccelerationAxis = 1;
    if (IsLearner() && angle > learnerTilt) return false;
    rb->AddForce(GetObject().Forward() * 7.f, ForceMode::acceleration);
    // Negative values lift the front. Without the toggle the sum is -5 below the balance angle and
    // 5 from there on; with it -13 and -3, so pedalling still lifts past the balance.
    Pitch((wheelieToggle ? -8 : 0) + (angle < balanceTilt ? -5 : 5));
    return true;
}

void BicycleController::TakeOff() {
    if (!isAirborne) {
        if (iKHandler) iKHandler->SetEnabled(true);
        // Zero marks that no take-off speed is held, so the first airborne step stores one and
        // later steps keep it.
        airborneSpeed = 0;
        return;
    }
    if (airborneSpeed == 0) airborneSpeed = currentSpeed;
    if (airborneSpeed <= backflipSpeed) return;
    // Applied in every airborne step, which keeps the backward turn going until landing.
    rb->AddTorque(GetObject().Right() * -65.f, ForceMode::impulse);
    rb->constraints = pitchOnly;
}

void BicycleController::HoldWheelie() {
    countingMoney = true;
    // Adds to what LiftFront decided, so the input also counts in the air outside stunt mode.
    isWheelie |= wheelieInput;
    CurbLearner();
    if (!reverseWheelie) return;
    // The opposite sign to LiftFront pitches the nose down, and the push that follows is directed
    // backwards.
    Pitch(35);
    Push(-accelerationCurve.Evaluate(customAccelerationAxis));
}

// Without an AdsManager nobody counts as a learner.
bool BicycleController::IsLearner() { return AdsManager::instance && !AdsManager::instance->isDoneTut; }

void BicycleController::ResetBike() {
    // Made kinematic before the move so that forces do not disturb the placing; ReEnablePhysics
    // hands the body back a frame later. The bicycle is raised by one unit, keeps its heading and
    // starts at zero speed.
    rb->isKinematic = true;
    PlaceRolling(GetObject().Position() + upAxis, Heading(), 0);
    Start(ReEnablePhysics());
}

Routine BicycleController::ReEnablePhysics() {
    co_await NextFrame();
    rb->isKinematic = false;
}

}  // namespace brakvel::KelvoScripts
