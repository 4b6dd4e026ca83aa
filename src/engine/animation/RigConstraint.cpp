/*
 * Reads and writes sources, and holds the two steps that constraints share: the weighted mean of
 * several poses, and a delay in following a target.
 */
#include "engine/animation/RigConstraint.h"

namespace brakvel {

void ReadValue(ConstraintSource& source, const Json& data, Loader& loader) {
    source.object = loader.FindObject(data.IsList() ? data[size_t{0}] : data);
    source.weight = data.IsList() ? data[1].AsFloat() : 1;
    if (source.weight <= 0) data.Fail("a source's weight must be above 0");
}

Json WriteValue(const ConstraintSource& source) { return Json::List({Write(source.object), source.weight}); }

void RigConstraint::Describe(Fields& fields) {
    FIELD_IN(weight, 0, 1);
    FIELD_IN(lag, 0, 10);
}

Pose RigConstraint::MeanPose(const std::vector<ConstraintSource>& sources) {
    // A running mean, in which a source enters by its share of the total so far: weights 1, 1 and
    // 2 give steps of 1/2 and 2/4. The list must not be empty.
    Pose mean = sources.front().object->WorldPose();
    float total = sources.front().weight;
    for (size_t index = 1; index < sources.size(); ++index) {
        const ConstraintSource& source = sources[index];
        total += source.weight;
        mean.position = Lerp(mean.position, source.object->Position(), source.weight / total);
        mean.rotation = Lerp(mean.rotation, source.object->Rotation(), source.weight / total);
    }
    return mean;
}

Pose RigConstraint::Lagged(const Pose& target, const RigPass& pass) {
    if (lag <= 0) return target;
    // Measured on the body, so that the body's own travel causes no lag.
    const Pose onBody{pass.body.PointToLocal(target.position), Inverse(pass.body.Rotation()) * target.rotation};
    // The first pass starts at the target itself, with nothing to catch up.
    const Pose before = trailing.value_or(onBody);
    // Does not depend on the frame rate: two half steps leave the same remainder as a whole one.
    // When deltaTime equals lag, the share is about 0.63.
    const float share = 1 - std::exp(-pass.deltaTime / lag);
    trailing = {Lerp(before.position, onBody.position, share), Lerp(before.rotation, onBody.rotation, share)};
    return pass.body.WorldPose() * *trailing;
}

}  // namespace brakvel
