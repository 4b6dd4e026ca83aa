#pragma once

#include "engine/physics/Physics.h"

namespace brakvel {

/// A car's wheel: a ray with a spring and a tyre, which push the nearest RigidBody above it. It has no mass or shape
/// of its own. Its object marks the hub when the spring is pressed all the way in.
class WheelCollider : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    /// Of the hub: sprung, steered and spun.
    Pose WorldPose() const;

    float radius = 0.35f;
    float travel = 0.25f;  ///< metres
    float spring = 30000;  ///< N/m
    float damper = 3000;   ///< N·s/m
    float grip = 1.2f;     ///< the most that the tyre passes on, as a share of its load
    /// Metres above the road at which the tyre pushes. Near the centre of mass, the car stays level in a bend.
    float forceHeight = 0;
    LayerMask groundLayers = rayLayers;
    Handle<Collider> standIn;  ///< optional: it carries the body while the wheel is switched off

    float motorTorque = 0;  ///< N·m, positive forwards
    float brakeTorque = 0;  ///< N·m
    float steerAngle = 0;   ///< degrees, positive to the right

private:
    Quat Steered() const;
    void PushOn(const RayHit& road);

    Handle<RigidBody> body;
    bool isGrounded = false;
    float extension = 0;  ///< metres that the hub hangs below its object
    float rollSpeed = 0;  ///< m/s at the tread
    float spin = 0;       ///< degrees
};

}  // namespace brakvel
