#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brakvel {

class WheelCollider;

namespace Varne {

/// A four-wheel-drive car. Something else feeds it throttle, steering and handbrake.
class DemoVehicleController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void ProvideInputs(float throttle, float steer, float handbrake);
    void SetAccelerationInput(float throttle) { accelerationInput = throttle; }
    void SetSteeringInput(float steer) { steeringInput = steer; }
    void SetHandbrakeInput(float handbrake) { handbrakeInput = handbrake; }
    /// Switch the wheels, the component and the chase marker together. The inputs stay as they are.
    void Enable() { Switch(true); }
    void Disable() { Switch(false); }

    Handle<WheelCollider> frontLeftWheel, frontRightWheel, rearLeftWheel, rearRightWheel;
    Handle<Object> frontLeftTransform, frontRightTransform, rearLeftTransform, rearRightTransform;
    float maxMotorTorque = 1500;  ///< N·m on each wheel
    float maxSteeringAngle = 30;  ///< degrees
    float brakeTorque = 3000;     ///< N·m on each rear wheel
    float accelerationInput = 0;  ///< -1..1; driving backwards is the only service brake
    float steeringInput = 0;      ///< -1..1, positive to the right
    float handbrakeInput = 0;     ///< anything above 0 pulls it
    Handle<Object> onChaseObj;

private:
    std::array<WheelCollider*, 4> Wheels() const;
    void Switch(bool on);
    void ApplySteering();
    void ApplyAcceleration();
    void ApplyHandbrake();
    void UpdateWheelVisuals();
};

}  // namespace Varne

}  // namespace brakvel
