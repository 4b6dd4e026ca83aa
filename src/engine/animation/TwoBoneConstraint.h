#pragma once

#include "engine/animation/Limb.h"
#include "engine/animation/RigConstraint.h"

namespace brakvel {

/// Two-bone IK: bends the two bones above `tip` so that it takes the target's place and rotation.
class TwoBoneConstraint : public RigConstraint {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void Apply(const RigPass& pass) override;

    Handle<Object> tip, target;
    Handle<Object> hint;              ///< optional: the hinge points towards it
    Vec3 bendsToward = forwardAxis;   ///< the side on which the hinge sticks out, in the bones' axes
    Quat neutralTarget = noRotation;  ///< the target's rotation at which the tip is not turned
    float rotationWeight = 1;
    float extension = 1;  ///< how much of its length the limb may use; above 1 it stretches

private:
    Limb limb;
};

}  // namespace brakvel
