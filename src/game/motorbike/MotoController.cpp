/*
 * Turns throttle, steer and wheelie input into forces on the bike in each physics step. The speed
 * measured early in a step picks the gear and its ratio, which then set the push on the frame, so
 * the order of the calls matters. The flags for flight, stunt and wheelie carry over from step to
 * step and decide which parts run. The visible handles and front wheels are posed from the physics
 * wheels afterwards.
 */
#include "game/motorbike/MotoController.h"

#include "engine/physics/ConfigurableJoint.h"
#include "game/camera/BicycleCamera.h"
#include "game/hud/TutControl.h"
#include "game/run/Money.h"

namespace brakvel::DunraScripts {
namespace {

constexpr float gearChangeSeconds = 0.15f;
constexpr float gentleSteerAngle = 5;   // degrees for each unit of a slight steer
constexpr float slowWheelieSpeed = 10;  // m/s up to which a wheelie also pushes the bike on

}  // namespace

BRAKVEL_COMPONENT(MotoController);

void MotoGeometry::Describe(Fields& fields) {
    REQUIRED(handles);
    REQUIRED(fVisualWheel);
    REQUIRED(fPhysicsWheel);
    REQUIRED(rPhysicsWheel);
    FIELD(secondaryFVisualWheel);
    FIELD(secondaryFPhysicsWheel);
}

void EngineSettings::Describe(Fields& fields) {
    FIELD_IN(numOfGears, 1, 10);
    FIELD(torque);
    FIELD(accelerationCurve);
    FIELD(topSpeed);
    FIELD(reversingSpeed);
    FIELD(currentGear);
    STATE(gearRatio);
}

void MotoController::Describe(Fields& fields) {
    BikeController::Describe(fields);
    FIELD(engineSettings);
    REQUIRED(motoGeometry);
    FIELD(steerControls);
    FIELD(balanceStiffness);
    FIELD_IN(balanceDamping, 0, 8);  // beyond that, a step's damping would turn the spin round
    FIELD(maxAngularVelocity);
    FIELD_IN(maxLeanAngle, 1, 90);
    FIELD(velocityStabilizationFactor);
    STATE(secondaryFWheelRb);
    STATE(freestyle);
    STATE(wheeling);
    STATE(currGear);
    STATE(prevGear);
    STATE(changeGear);
    OPERATION(ShakeCam);
    OPERATION(StopShakeCam);
}

void MotoController::OnStart() {
    BikeController::OnStart();
    if (motoGeometry.secondaryFVisualWheel && motoGeometry.secondaryFPhysicsWheel) {
        secondaryFWheelRb = motoGeometry.secondaryFPhysicsWheel->Get<RigidBody>();
        secondaryFWheelRb->maxAngularVelocity = infinity;
    }
    currentTopSpeed = engineSettings.topSpeed;
    // PoseSteering turns the handles from this rest pose in each step, so steering does not add
    // up.
    initialHandlesRotation = motoGeometry.handles->LocalRotation();
    if (!ai && neonLight) neonLight->SetActive(true);
}

void MotoController::OnPhysicsStep() {
    // The tilt below dereferences both wheels, so nothing runs until they have their bodies.
    if (!TutControl::Instance || !fWheelRb || !rWheelRb) return;
    angle = GetBikeFullTiltAngle(*fWheelRb, *rWheelRb, secondaryFWheelRb.Get());
    Steer();
    currentSpeed = rb->Speed();
    ShiftWeight();
    Balance();
    ChooseGear();
    Drive();
    Brake();
    CoastToStop();
    PoseSteering();
    turnLeanAmount = -leanCurve.Evaluate(customLeanAxis);
    Grip();
    if (secondaryFWheelRb) GripSideways(*secondaryFWheelRb, wheelFrictionSettings.fFriction);
    if (!ai) Fly();
    TrackFrontWheel();
    CountFlips();
    if (isAirborne || stuntMode) {
        // This comes after Fly, so a flight with no freestyle before it becomes a stunt in a later
        // step at the earliest. The return also skips the wheelie and its levelling check, so
        // `wheeling` keeps its value in the air.
        freestyle = true;
        return;
    }
    if (wheelieInput || reverseWheelie) Wheelie();
    ReportRide(currGear);
    // Checked after Wheelie: while the bike is still level, the flag that Wheelie has just set is
    // taken back, and Steer goes on steering normally.
    if (IsLevel()) wheeling = false;
}

void MotoController::OnLateFrame() {
    if (!ai && cam) cam->InputFCam(customSteerAxis);
}

void MotoController::Steer() {
    if (wheeling) {
        SteerWheelie();
        FrontWheel().Get<ConfigurableJoint>()->SetAxis(rightAxis);
    } else {
        TurnWheel(FrontWheel(), SteeredHeading(gentleSteerAngle));
    }
    if (secondaryFWheelRb)
        TurnWheel(secondaryFWheelRb->GetObject(), Heading() + customSteerAxis * steerAngle.Evaluate(rb->Speed()));
}

void MotoController::ShiftWeight() {
    // Throttle without steer moves the weight forwards, by 1 at a gear ratio of 0 and by 0.5 at a
    // ratio of 1. The ratio is still that of the step before, as ChooseGear runs later.
    const bool tucked = rawCustomAccelerationAxis > 0 && customSteerAxis == 0;
    const float forwards = tucked ? 1 - engineSettings.gearRatio / 2 : 0;
    rb->centerOfMass = stuntMode ? BoxCenter() : centerOfMassOffset + forwardAxis * forwards;
}

Gearing GearFor(float speed, int gears) {
    // With 5 gears, 12 m/s gives (12 + 5) / 5 = 3.4, so gear 3 at a ratio of 0.4. At 30 m/s the
    // position is 7; the gear is held at 5 and the ratio at 1. `gears` must not be 0.
    const float position = (FiniteOrZero(speed) + gears) / gears;
    const int gear = std::clamp(TruncateToInt(position), 0, gears);
    return {gear, Clamp01(position - gear)};
}

void MotoController::ChooseGear() {
    // The gears compared are those of the last two steps, so a change found in one step starts its
    // pause in the next. Then prevGear catches up, and the same change starts no second pause.
    // `changeGear` begins false; the change from 0 to 1 at the first step leads to its first rise.
    if (currGear != prevGear) Start(GearChange(gearChangeSeconds));
    const Gearing gearing = GearFor(currentSpeed, engineSettings.numOfGears);
    prevGear = std::exchange(currGear, gearing.gear);
    if (changeGear) engineSettings.currentGear = currGear;
    engineSettings.gearRatio = gearing.ratio;
}

Routine MotoController::GearChange(float time) {
    changeGear = false;
    engineSettings.currentGear = 0;  // neutral: the rear wheel gets no torque
    co_await Seconds(time);
    changeGear = true;
}

void MotoController::Drive() {
    if (rawCustomAccelerationAxis <= 0) return;
    // A gear change stops only the wheel's torque, and the push on the frame goes on. In the air
    // it is the other way round: the wheel still spins up, but nothing pushes.
    if (engineSettings.currentGear > 0)
        rWheelRb->AddTorque(GetObject().Right() * (engineSettings.torque * customAccelerationAxis));
    if (!isAirborne) Push(engineSettings.accelerationCurve.Evaluate(engineSettings.gearRatio));
}

void MotoController::Brake() {
    // Set before the return because Wheelie reads it in steps without braking too.
    isReversing = Dot(rb->Velocity(), GetObject().Forward()) < 0;
    if (rawCustomAccelerationAxis >= 0 || isAirborne) return;
    const float force = engineSettings.accelerationCurve.Evaluate(customAccelerationAxis);
    // Rolling forwards below the reversing speed, both pushes add up to 3.5 times the force, or
    // 5.5 before the tutorial is finished. Once the bike rolls backwards only the half is left,
    // and that ends at the reversing speed.
    if (currentSpeed < engineSettings.reversingSpeed) Push(-force * 0.5f);
    if (!isReversing) Push(-force * (TutorialFinished() ? 3 : 5));
}

void MotoController::PoseSteering() {
    // Reaches 1 at 5 m/s.
    pickUpSpeed = Clamp01(currentSpeed * 0.2f);
    const float steer = customSteerAxis * steerAngle.Evaluate(currentSpeed);
    motoGeometry.handles->SetLocalRotation(Euler(0, steer, -customSteerAxis * axisAngle) * initialHandlesRotation);

    const auto follow = [&](Object& visual, const RigidBody& wheel) {
        visual.SetPosition(wheel.GetObject().Position());
        PoseFrontWheel(visual, RearWheel(), steer);
    };
    follow(*motoGeometry.fVisualWheel, *fWheelRb);
    if (secondaryFWheelRb) follow(*motoGeometry.secondaryFVisualWheel, *secondaryFWheelRb);
}

void MotoController::Fly() {
    if (!TestAirTime()) return;
    stuntMode = isAirborne && freestyle;
    if (cam) cam->stuntCamera = stuntMode;
    if (!stuntMode) return;
    if (Money::instance) Money::instance->StartAddMoney();
    DoAirStunt();
}

void MotoController::Wheelie() {
    countingMoney = freestyle = wheeling = true;
    if (!ai && neonLight) neonLight->SetActive(false);
    CurbLearner();

    const Curve& force = engineSettings.accelerationCurve;
    // A wheelie wins when both inputs are held. The reverse one pitches the other way and brakes,
    // and needs more than 10 m/s forwards.
    if (wheelieInput) {
        if (currentSpeed <= slowWheelieSpeed) Push(force.Evaluate(1) * 3);
        Pitch(WheelieTorque());
    } else if (currentSpeed > slowWheelieSpeed && !isReversing) {
        Pitch(-WheelieTorque());
        Push(-force.Evaluate(customAccelerationAxis) * 2);
    }
}

float MotoController::WheelieTorque() const {
    // After the tutorial the torque falls from full at level to 0.75 of it at 45 degrees and half
    // at 90. A learner's falls to a twentieth at the learner's limit.
    const float limit = TutorialFinished() ? 90 : LearnerPitchLimit();
    const float floor = TutorialFinished() ? 0.5f : 0.05f;
    return wheeliePower * Lerp(1, floor, PitchMagnitude() / limit);
}

void MotoController::ProvideInputs(float accelerationInput, float steerInput, bool wheelie) {
    // The raw and the working axis get the same value, so a bot's throttle takes effect at once.
    customAccelerationAxis = rawCustomAccelerationAxis = accelerationInput;
    customSteerAxis = customLeanAxis = steerInput;
    wheelieInput = wheelie;
}

void MotoController::ShakeCam() {
    if (cam) cam->Shake();
}

void MotoController::StopShakeCam() {
    if (cam) cam->StopShake();
}

}  // namespace brakvel::DunraScripts
