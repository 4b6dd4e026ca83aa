#pragma once

#include "engine/physics/ConfigurableJoint.h"

namespace brakvel {

class RagdollImitation;

/// The muscle of one ragdoll limb: it turns its joint after the same limb of the animated copy.
class RagdollDrive : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    float torqueForce = 0;     ///< N m for a radian
    float angularDamping = 0;  ///< N m for a radian a second
    float maxForce = 2000;
    float springForce = 0, springDamping = 0;  ///< of the joint's linear limit
    Vec3 targetVel{0};
    Handle<Object> target;  ///< the limb of the copy; without one the joint hangs loose

    Handle<ConfigurableJoint> joint;
    Handle<RagdollImitation> ragdollJointImitation;
    JointDrive drive, spring;
    Quat startingRotation = noRotation;  ///< undoes the target's rest rotation

private:
    bool copied = false;
};

}  // namespace brakvel
