/*
 * Solves a limb of two bones. The constructor records how the bones lie in their own spaces; Reach
 * then bends them toward a goal and turns the tip, starting from the pose it finds, so partial
 * weights blend with that pose.
 */
#include "engine/animation/Limb.h"

#include "engine/scene/Object.h"

namespace brakvel {
namespace {

constexpr float shortestReach = 0.01f;  ///< metres

/// The unit direction of the vector's part that is square to the unit axis.
Vec3 Across(const Vec3& vector, const Vec3& axis) { return Normalized(vector - axis * Dot(vector, axis)); }

}  // namespace

// The tip must pass CanEndAt. The initialisers read lower and hingeAxis, so those must be declared
// before the members that use them. Each align rotation turns a bone's direction to its child into
// the forward axis of a look rotation.
Limb::Limb(Object& tip, const Vec3& bendsToward)
    : upper(tip.Parent()->Parent()),
      lower(tip.Parent()),
      tip(tip),
      hingeAxis(Normalized(Cross(lower->LocalPosition(), bendsToward))),
      upperAlign(Inverse(LookRotation(lower->LocalPosition(), hingeAxis))),
      lowerAlign(Inverse(LookRotation(tip.LocalPosition(), hingeAxis))) {}

bool Limb::CanEndAt(const Object& tip) { return tip.Parent() && tip.Parent()->Parent(); }

void Limb::Reach(const LimbGoal& goal, float extension) const {
    // Before the tip's rotation, since turning the bones above would carry the tip with them.
    if (goal.positionWeight > 0) Bend(Lerp(tip->Position(), goal.position, goal.positionWeight), goal, extension);
    if (goal.rotationWeight > 0) tip->SetRotation(Lerp(tip->Rotation(), goal.rotation, goal.rotationWeight));
}

void Limb::Bend(const Vec3& target, const LimbGoal& goal, float extension) const {
    const Vec3 root = upper->Position();
    const float wanted = Distance(root, target);
    if (wanted < shortestReach) return;
    const Vec3 direction = (target - root) / wanted;

    float upperLength = Distance(root, lower->Position());
    float lowerLength = Distance(lower->Position(), tip->Position());
    const float longest = (upperLength + lowerLength) * extension;
    // The lower bound keeps the triangle open and the reach above 0, by which the law of cosines
    // divides.
    const float reach = Clamp(wanted, std::abs(upperLength - lowerLength) + shortestReach, longest);
    // Only an extension above 1 lets this happen. The longer local positions stay until a pose is
    // written over them.
    if (const float stretch = reach / (upperLength + lowerLength); stretch > 1) {
        lower->SetLocalPosition(lower->LocalPosition() * stretch);
        tip->SetLocalPosition(tip->LocalPosition() * stretch);
        upperLength *= stretch;
        lowerLength *= stretch;
    }

    // The bend keeps to the side on which the present pose has it, unless a hint draws it
    // elsewhere.
    Vec3 outward = Normalized(Cross(upper->Rotation() * hingeAxis, direction));
    if (goal.hintWeight > 0) outward = Normalized(Lerp(outward, Across(goal.hint - root, direction), goal.hintWeight));
    const Vec3 hinge = Cross(direction, outward);

    // The law of cosines places the hinge.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    // Bones of 0.3 and 0.4 with a reach of 0.5 put the hinge 0.18 along and 0.24 aside. The
    // maximum guards against a tiny negative from rounding when the limb is straight.
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.f));
    const Vec3 toHinge = direction * along + outward * aside;
    // Upper before lower, because turning the upper bone turns the lower one too.
    upper->SetRotation(LookRotation(toHinge, hinge) * upperAlign);
    lower->SetRotation(LookRotation(direction * reach - toHinge, hinge) * lowerAlign);
}

}  // namespace brakvel
