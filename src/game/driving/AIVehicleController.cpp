/*
 * Decides a throttle, a steer and a handbrake for a vehicle each frame and publishes them late in
 * the frame. OnFrame measures the velocity, reads the sensors, applies the rules of the current
 * mode, then stuck recovery, then a requested stop. Each step may overwrite what the one before
 * decided, so the order is the order of priority. OnLateFrame lets an active override replace the
 * result, then smooths it into the published inputs.
 */
#include "game/driving/AIVehicleController.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/driving/PathFinding.h"
#include "game/driving/PathProgressTracker.h"

namespace brakvel::Varne {

namespace {

constexpr float crawlSpeed = 1;             // m/s
constexpr float unsmoothedThrottle = 0.1f;  // this and anything below it is published at once

/// An operation whose argument names an object or component, sought from the driver's object.
template <class T>
Fields::Call WithReference(AIVehicleController& driver, void (AIVehicleController::*method)(T&)) {
    // The name is looked up at each call, not when the operation is described. The driver is held
    // by reference, so the operation is usable only as long as the driver exists.
    return [&driver, method](const Json& name) {
        Handle<T> reference;
        Loader loader{.origin = &driver.GetObject()};
        Read(reference, name, loader);
        (driver.*method)(*reference);
    };
}

}  // namespace

BRAKVEL_COMPONENT(AIVehicleController);

void AIVehicleController::Describe(Fields& fields) {
    DescribeTuning(fields);
    DescribeState(fields);
    OPERATION(ResetInputOverride);
    OPERATION(StartVehicleMovement);
    OPERATION(StopVehicleAndDisableSteering);
    OPERATION(StopVehicleButAllowSteering);
    OPERATION(switchAiMode);
    OPERATION(DriveToDestination);
    fields.Operation("SetTarget", WithReference(*this, &AIVehicleController::SetTarget), true);
    fields.Operation("SetPath", WithReference(*this, &AIVehicleController::SetPath), true);
}

void AIVehicleController::DescribeTuning(Fields& fields) {
    FIELD(AiMode);
    FIELD(InputLerpSpeed);
    REQUIRED(vehicleRigidbody);
    REQUIRED(vehicleTransform);
    FIELD(target);
    FIELD(stoppingDistance);
    FIELD(reverseDistance);
    FIELD(stuckTime);
    FIELD(reversingTime);
    FIELD(turnSlowDownSpeed);
    FIELD(decelerationRate);
    FIELD(bufferSpeed);
    FIELD(useSpeedBasedBraking);
    FIELD(turnSlowDownAngle);
    FIELD(bufferAngle);
    FIELD(TurnRadius);
    FIELD(TurnRadiusOffset);
    FIELD(ObstacleSlowDownSpeed);
    FIELD(ObstacleTurnDistance);
    FIELD_IN(steerPlay, 0, 1);
    FIELD(frontSensors);
    FIELD(sideSensors);
    FIELD(sensorLength);
    FIELD(ObstacleLayers);
    FIELD(roadWidth);
    FIELD(pathProgressTracker);
    FIELD(stopVehicle);
    FIELD(canSteer);
    FIELD(useReverseIfStuck);
}

void AIVehicleController::DescribeState(Fields& fields) {
    STATE(A), STATE(B), STATE(C), STATE(D);
    STATE(progressTransform), STATE(pathTarget), STATE(LocalVehiclevelocity);
    STATE(accelerationInputAi), STATE(steerInputAi), STATE(handBrakeInputAi);
    STATE(accelerationInput), STATE(steerInput), STATE(handBrakeInput);
    STATE(isOverrideActive), STATE(overrideAccelerationInput), STATE(overrideSteerInput), STATE(overrideHandBrakeInput);
    STATE(stuckTimer), STATE(reversingTimer), STATE(isTakingReverse), STATE(stuckTimerExceeded);
    STATE(turnmultiplyer), STATE(SensorTurnAmount), STATE(ObstacleAngle);
    STATE(obstacleInPath), STATE(obstacleDistance), STATE(isFrontSensorDetected), STATE(isTargetInVision);
    STATE(FL), STATE(FR), STATE(RL), STATE(RR), STATE(IL), STATE(IR);
}

void AIVehicleController::OnCreate() {
    // A tracker on the driver's own object takes precedence over the one set in the field, which
    // stays only if there is none.
    if (auto* tracker = GetObject().Get<PathProgressTracker>()) pathProgressTracker = tracker;
    progressTransform = GetWorld().CreateObject("progressTransform", vehicleTransform.Get());
    pathTarget = GetWorld().CreateObject("pathTarget", vehicleTransform.Get());
}

/// A pooled vehicle must not begin by backing out of where its last ride ended.
void AIVehicleController::OnEnable() { EndStuckRecovery(); }

void AIVehicleController::OnStart() { calculateSensorDirection(); }

void AIVehicleController::OnFrame() {
    // The rules read forward speed as the z of this vector, so it has to be fresh before any of
    // them runs.
    LocalVehiclevelocity = vehicleTransform->DirectionToLocal(vehicleRigidbody->Velocity());
    SensorLogic();
    if (AiMode == Ai_Mode::TargetFollow) TargetFollowLogic();
    if (AiMode == Ai_Mode::PathFollow) PathFollowLogic();
    // Runs after the mode's rules, since following a target switches this flag off on arrival. A
    // vehicle waiting at its target would otherwise count as stuck and back away.
    if (useReverseIfStuck) TakingReverseIfStuckLogic();
    HandleStartAndStop();
}

void AIVehicleController::OnLateFrame() {
    // Written over the decisions, so the override passes through the same smoothing and steering
    // play as the driver's own values.
    if (isOverrideActive) {
        Decide(overrideAccelerationInput, overrideSteerInput);
        handBrakeInputAi = overrideHandBrakeInput;
    }
    // Only a forward throttle is eased in; braking and letting go act at once. At 5 per second and
    // a frame of 0.02 s a tenth of the gap closes, so a throttle of 0 with 1 wanted goes to 0.1,
    // then 0.19.
    accelerationInput = accelerationInputAi > unsmoothedThrottle
                            ? Lerp(accelerationInput, accelerationInputAi, InputLerpSpeed * DeltaTime())
                            : accelerationInputAi;
    steerInput = std::abs(steerInputAi) < steerPlay ? 0 : steerInputAi;
    handBrakeInput = handBrakeInputAi;
}

void AIVehicleController::Decide(float throttle, float steer) {
    accelerationInputAi = throttle;
    steerInputAi = steer;
}

// Recovery has three stages: count the time at a crawl, back out for reversingTime, then drive
// forwards until the vehicle no longer rolls backwards. By default that is 1.5 s below 1 m/s, then
// 1.5 s in reverse.
void AIVehicleController::TakingReverseIfStuckLogic() {
    stuckTimer = Length(LocalVehiclevelocity) < crawlSpeed ? stuckTimer + DeltaTime() : 0;
    // The flag keeps the recovery going once the vehicle moves again, since the timer that raised
    // it is then held at zero.
    if (stuckTimer > stuckTime) stuckTimerExceeded = true;
    if (!stuckTimerExceeded) return;

    stuckTimer = 0;
    reversingTimer += DeltaTime();
    if (reversingTimer < reversingTime) {
        isTakingReverse = true;
        Decide(-1, 0);
    } else if (isTakingReverse && ForwardSpeed() < 0) {
        // Full forward throttle stops the backward roll before the mode's rules get control back.
        Decide(1, 0);
    } else if (isTakingReverse) {
        EndStuckRecovery();
    }
}

void AIVehicleController::EndStuckRecovery() {
    stuckTimer = reversingTimer = 0;
    isTakingReverse = stuckTimerExceeded = false;
}

// Above 1 m/s forwards it brakes with reverse throttle; below that, or when rolling backwards, it
// cuts the throttle and pulls the handbrake. The steer decided earlier survives only if canSteer
// is set.
void AIVehicleController::HandleStartAndStop() {
    if (!stopVehicle) return;
    const bool rolling = ForwardSpeed() > crawlSpeed;
    Decide(rolling ? -1 : 0, canSteer ? steerInputAi : 0);
    handBrakeInputAi = rolling ? 0 : 1;
}

void AIVehicleController::OverrideInput(float throttle, float steer, float handbrake) {
    overrideAccelerationInput = throttle;
    overrideSteerInput = steer;
    overrideHandBrakeInput = handbrake;
    isOverrideActive = true;
}

void AIVehicleController::ResetInputOverride() {
    OverrideInput(0, 0, 0);
    // OverrideInput raises the flag, so it can be cleared only after the values are zeroed.
    isOverrideActive = false;
}

void AIVehicleController::StartVehicleMovement() {
    stopVehicle = false;
    canSteer = true;
}

void AIVehicleController::StopVehicleAndDisableSteering() {
    stopVehicle = true;
    canSteer = false;
}

void AIVehicleController::StopVehicleButAllowSteering() {
    stopVehicle = true;
    canSteer = true;
}

// A stopped vehicle stays stopped; only StartVehicleMovement lifts the stop.
void AIVehicleController::SetTarget(Object& newTarget) {
    target = newTarget;
    AiMode = Ai_Mode::TargetFollow;
}

void AIVehicleController::SetPath(SplineContainer& path) {
    AiMode = Ai_Mode::PathFollow;
    // The container is replaced before the restart, so that the tracker starts over with the new
    // path.
    pathProgressTracker->pathContainer = path;
    pathProgressTracker->Restart();
}

void AIVehicleController::DriveToDestination(const Vec3& destination) {
    auto* pathFinding = GetObject().Get<PathFinding>();
    if (!pathFinding) {
        Log::Error("pathfinding component is missing on vehicle");
        return;
    }
    // Nothing has been changed yet, so a failed search leaves the mode, the tracker and a
    // requested stop as they were.
    if (!pathFinding->FindPath(destination)) return;
    AiMode = Ai_Mode::PathFollow;
    pathProgressTracker->Restart();
    StartVehicleMovement();
}

}  // namespace brakvel::Varne
