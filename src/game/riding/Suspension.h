#pragma once

#include "engine/physics/ConfigurableJoint.h"

namespace brakvel {

/// Makes the fork and the swing arm springy, and keeps their visible parts in step.
class Suspension : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnStart() override;

    bool enable = false;                     ///< off: both are rigid
    Handle<Object> fSuspension;              ///< its joint slides along y
    Handle<Object> rSuspension;              ///< its joint turns about x
    float frontSpring = 0, frontDamper = 0;  ///< N/m, N s/m
    float rearSpring = 0, rearDamper = 0;    ///< N m/rad, N m s/rad
    Handle<Object> frontSuspensionMesh;
    Handle<Object> spring;  ///< the rear spring, squashed along y

protected:
    void PoseParts(const Object& fork);

private:
    void SetUpFork(ConfigurableJoint& joint);
    void SetUpSwingArm(ConfigurableJoint& joint);

    JointDrive fDrive, rDrive, fSpring;
    float fLimit = 0;  ///< metres
    Vec3 initialSpringScale{1};
};

}  // namespace brakvel
