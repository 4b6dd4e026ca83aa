#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Makes the fork and the swing arm springy, and keeps their visible parts in step.
class Suspension : public Component {
public:
    void Describe(Fields& fields) override;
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
    static constexpr float fLimit = 0.01f;  ///< metres before the fork's second spring takes hold
    static constexpr JointDrive fSpring{.spring = 10000, .damper = 500};

    JointDrive fDrive, rDrive;
    Vec3 initialSpringScale{1};
};

}  // namespace brakvel
