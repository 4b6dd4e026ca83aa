/*
 * Moves the constraint's weight towards 1 while the rider's active skill is in the list, and back
 * towards 0 otherwise; at an ikSmoothSpeed of 5 either way takes 0.2 seconds.
 */
#include "game/riders/PoseWeight.h"

#include "engine/animation/RigConstraint.h"
#include "game/riders/RiderAnimController.h"

namespace brakvel {

BRAKVEL_COMPONENT(PoseWeight);

void PoseWeight::Describe(Fields& fields) {
    REQUIRED(rider);
    REQUIRED(constraint);
    REQUIRED(skills);
}

void PoseWeight::OnFrame() {
    // ActiveSkill gives 0 when no pose is held, so the constraint then fades out unless the list
    // contains 0.
    const bool held = std::ranges::find(skills, rider->ActiveSkill()) != skills.end();
    constraint->weight = MoveTowards(constraint->weight, held ? 1 : 0, rider->ikSmoothSpeed * DeltaTime());
}

}  // namespace brakvel
