#include "engine/animation/MultiAimConstraint.h"

namespace brakvel {

BRAKVEL_COMPONENT(MultiAimConstraint);

void MultiAimConstraint::Describe(Fields& fields) {
    RigConstraint::Describe(fields);
    REQUIRED(constrained);
    FIELD(sources);
}

void MultiAimConstraint::Validate(const Json& data) {
    if (sources.empty()) data.Fail("it needs a source");
}

void MultiAimConstraint::Apply(const RigPass& pass) {
    const Vec3 sight = Lagged(MeanPose(sources), pass).position - constrained->Position();
    constrained->SetRotation(Lerp(constrained->Rotation(), LookRotation(sight, pass.body.Up()), pass.weight));
}

}  // namespace brakvel
