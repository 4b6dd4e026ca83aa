/*
 * Moves an object, and turns it if wanted, towards the lagged mean of its sources by the weight of
 * the pass.
 */
#include "engine/animation/MultiParentConstraint.h"

namespace brakvel {

BRAKVEL_COMPONENT(MultiParentConstraint);

void MultiParentConstraint::Describe(Fields& fields) {
    RigConstraint::Describe(fields);
    FIELD(constrained);
    FIELD(sources);
    FIELD_IN(rotationWeight, 0, 1);
}

void MultiParentConstraint::Validate(const Json& data) {
    if (sources.empty()) data.Fail("it needs a source");
}

void MultiParentConstraint::Apply(const RigPass& pass) {
    Object& moved = constrained ? *constrained : GetObject();
    const Pose goal = Lagged(MeanPose(sources), pass);
    const Vec3 position = pass.weight < 1 ? Lerp(moved.Position(), goal.position, pass.weight) : goal.position;
    // The two weights multiply, so 0.5 and 0.5 turn the object a quarter of the way. At a
    // rotationWeight of 0 only the position is set.
    if (rotationWeight > 0)
        moved.Place(position, Lerp(moved.Rotation(), goal.rotation, pass.weight * rotationWeight));
    else
        moved.SetPosition(position);
}

}  // namespace brakvel
