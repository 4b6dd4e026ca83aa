/*
 * Applies the stored throttle, steering and handbrake to four wheel colliders each frame, then
 * moves the visible wheels to the colliders' poses. Inputs are kept until they are replaced, so a
 * feeder that falls silent leaves the last ones in force.
 */
#include "game/driving/DemoVehicleController.h"

#include "engine/physics/WheelCollider.h"

namespace brakvel::Varne {

BRAKVEL_COMPONENT(DemoVehicleController);

void DemoVehicleController::Describe(Fields& fields) {
    REQUIRED(frontLeftWheel), REQUIRED(frontRightWheel), REQUIRED(rearLeftWheel), REQUIRED(rearRightWheel);
    REQUIRED(frontLeftTransform), REQUIRED(frontRightTransform);
    REQUIRED(rearLeftTransform), REQUIRED(rearRightTransform);
    FIELD(maxMotorTorque);
    FIELD(maxSteeringAngle);
    FIELD(brakeTorque);
    STATE(accelerationInput), STATE(steeringInput), STATE(handbrakeInput);
    FIELD(onChaseObj);
    OPERATION(SetAccelerationInput);
    OPERATION(SetSteeringInput);
    OPERATION(SetHandbrakeInput);
    OPERATION(Enable);
    OPERATION(Disable);
}

void DemoVehicleController::OnFrame() {
    ApplySteering();
    ApplyAcceleration();
    ApplyHandbrake();
    UpdateWheelVisuals();
}

void DemoVehicleController::ProvideInputs(float throttle, float steer, float handbrake) {
    accelerationInput = throttle;
    steeringInput = steer;
    handbrakeInput = handbrake;
}

// UpdateWheelVisuals pairs these with its models by index, so both lists must keep the same order.
std::array<WheelCollider*, 4> DemoVehicleController::Wheels() const {
    return {&*frontLeftWheel, &*frontRightWheel, &*rearLeftWheel, &*rearRightWheel};
}

void DemoVehicleController::Switch(bool on) {
    for (WheelCollider* wheel : Wheels()) wheel->SetEnabled(on);
    // A disabled component gets no more frames, so the torques and steer angles last written stay
    // on the colliders.
    SetEnabled(on);
    if (onChaseObj) onChaseObj->SetActive(on);
}

void DemoVehicleController::ApplySteering() {
    // Only the front wheels steer: an input of 0.5 gives 15 degrees.
    frontLeftWheel->steerAngle = frontRightWheel->steerAngle = steeringInput * maxSteeringAngle;
}

void DemoVehicleController::ApplyAcceleration() {
    // Each wheel gets the full product, not a share of it: at half throttle 750 N·m apiece, 3000
    // in all.
    for (WheelCollider* wheel : Wheels()) wheel->motorTorque = maxMotorTorque * accelerationInput;
}

void DemoVehicleController::ApplyHandbrake() {
    // The handbrake is on or off: an input of 0.1 brakes the rear wheels as hard as 1.
    rearLeftWheel->brakeTorque = rearRightWheel->brakeTorque = handbrakeInput > 0 ? brakeTorque : 0;
}

void DemoVehicleController::UpdateWheelVisuals() {
    const auto wheels = Wheels();
    const std::array models{frontLeftTransform, frontRightTransform, rearLeftTransform, rearRightTransform};
    for (size_t index = 0; index < wheels.size(); ++index) {
        const Pose pose = wheels[index]->WorldPose();
        models[index]->Place(pose.position, pose.rotation);
    }
}

}  // namespace brakvel::Varne
