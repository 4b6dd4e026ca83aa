/*
 * Runs the constraints of a tree one after another, so that a later one works on the pose that the
 * earlier ones left.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/RigConstraint.h"

namespace brakvel {

BRAKVEL_COMPONENT(Rig);

void Rig::Describe(Fields& fields) { FIELD_IN(weight, 0, 1); }

void Rig::Apply(const Object& body, float deltaTime) {
    // Once some are found the tree is not searched again, so constraints added later do not run.
    if (constraints.empty())
        for (RigConstraint* constraint : GetObject().GetAllInTree<RigConstraint>())
            constraints.emplace_back(constraint);
    if (!IsEnabled()) return;
    for (const Handle<RigConstraint>& constraint : constraints) {
        const float share = Clamp01(weight) * Clamp01(constraint->weight);
        if (share > 0 && constraint->IsEnabled()) constraint->Apply({body, share, deltaTime});
    }
}

}  // namespace brakvel
