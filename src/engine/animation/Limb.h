#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace brakvel {

class Object;

/// Where a limb should reach, in world space. What has no weight stays as it is.
struct LimbGoal {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 hint{0};  ///< the elbow or knee points towards it
    float positionWeight = 0, rotationWeight = 0, hintWeight = 0;
};

/// Two bones with a hinge between them, and the hand or foot at their end.
class Limb {
public:
    Limb() = default;
    /// The bones are the tip's parent and grandparent, neither turned at rest.
    /// `bendsToward` is the side on which the hinge sticks out, in their axes.
    Limb(Object& tip, const Vec3& bendsToward);

    static bool CanEndAt(const Object& tip);

    /// `extension` is how much of its length it may use: below 1 it stays bent, above 1 it stretches.
    void Reach(const LimbGoal& goal, float extension = 1) const;

private:
    void Bend(const Vec3& target, const LimbGoal& goal, float extension) const;

    Handle<Object> upper, lower, tip;
    Vec3 hingeAxis = rightAxis;
    Quat upperAlign = noRotation, lowerAlign = noRotation;  ///< turn a bone to lie along z with its hinge along y
};

}  // namespace brakvel
