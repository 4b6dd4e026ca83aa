/*
 * Passes a target, lagged and weighted, on to a Limb, which does the bending.
 */
#include "engine/animation/TwoBoneConstraint.h"

namespace brakvel {

BRAKVEL_COMPONENT(TwoBoneConstraint);

void TwoBoneConstraint::Describe(Fields& fields) {
    RigConstraint::Describe(fields);
    REQUIRED(tip);
    REQUIRED(target);
    FIELD(hint);
    FIELD(bendsToward);
    FIELD(neutralTarget);
    FIELD_IN(rotationWeight, 0, 1);
    FIELD_IN(extension, 0.5, 2);
}

void TwoBoneConstraint::Validate(const Json& data) {
    if (!Limb::CanEndAt(*tip)) data.Fail("the tip needs two bones above it");
    // Made only after the check, as a Limb takes the two bones above the tip for granted.
    limb = Limb(*tip, bendsToward);
}

void TwoBoneConstraint::Apply(const RigPass& pass) {
    const Pose goal = Lagged(target->WorldPose(), pass);
    limb.Reach({.position = goal.position,
                .rotation = goal.rotation * Inverse(neutralTarget),
                .hint = hint ? hint->Position() : Vec3{0},
                .positionWeight = pass.weight,
                .rotationWeight = pass.weight * rotationWeight,
                .hintWeight = hint ? pass.weight : 0},
               extension);
}

}  // namespace brakvel
