/*
 * Turns one object to face the lagged mean of its sources, after tilting the line of sight to make
 * up for part of the body's pitch.
 */
#include "engine/animation/MultiAimConstraint.h"

namespace brakvel {

namespace {

constexpr float fullLevellingSine = 0.7f;  ///< of the pitch at which all of `levelling` is used

}  // namespace

BRAKVEL_COMPONENT(MultiAimConstraint);

void MultiAimConstraint::Describe(Fields& fields) {
    RigConstraint::Describe(fields);
    REQUIRED(constrained);
    FIELD(sources);
    FIELD_IN(levelling, 0, 90);
}

void MultiAimConstraint::Validate(const Json& data) {
    if (sources.empty()) data.Fail("it needs a source");
}

void MultiAimConstraint::Apply(const RigPass& pass) {
    // The tilt grows with the sine of the pitch: at a levelling of 20, a forward y of 0.35 gives
    // 20 * 0.5 = 10 degrees, and from 0.7 on it stays at 20.
    const Quat level =
        AngleAxis(levelling * Clamp(pass.body.Forward().y / fullLevellingSine, -1, 1), pass.body.Right());
    const Vec3 sight = level * (Lagged(MeanPose(sources), pass).position - constrained->Position());
    constrained->SetRotation(Lerp(constrained->Rotation(), LookRotation(sight, pass.body.Up()), pass.weight));
}

}  // namespace brakvel
