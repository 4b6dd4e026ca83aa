#pragma once

#include "engine/animation/Limb.h"

namespace brakvel {

/// A limb that takes a goal for one frame at a time. It glides when its goal is changed or taken away.
class GoalLimb {
public:
    GoalLimb() = default;
    explicit GoalLimb(const Limb& limb) : limb(limb) {}

    /// Reaches for `goal` and clears it. `space` is what the body moves with; a glide takes `glideTime` seconds.
    void Apply(const Object& space, float deltaTime, float glideTime);

    LimbGoal goal;

private:
    Limb limb;
    LimbGoal held;  ///< in the body's space
};

}  // namespace brakvel
