/*
 * Leans the waist until the midpoint of the shoulders is within reach of the midpoint of the
 * targets, then twists the chest toward the line between them.
 */
#include "engine/animation/LeanConstraint.h"

namespace brakvel {

BRAKVEL_COMPONENT(LeanConstraint);

void LeanConstraint::Describe(Fields& fields) {
    RigConstraint::Describe(fields);
    REQUIRED(waist);
    REQUIRED(chest);
    REQUIRED(shoulders);
    REQUIRED(targets);
    FIELD_IN(reach, 0, 10);
    FIELD_IN(twist, 0, 1);
}

void LeanConstraint::Apply(const RigPass& pass) {
    const Vec3 left = targets[0]->Position(), right = targets[1]->Position();
    // The lean comes first, because it carries the chest along, and the yaw is measured in the
    // chest's space.
    Lean((left + right) * 0.5f, pass.weight);

    const Vec3 line = chest->DirectionToLocal(right - left);
    const float yaw = Degrees(std::atan2(-line.z, line.x));
    chest->SetLocalRotation(chest->LocalRotation() * AngleAxis(yaw * twist * pass.weight, upAxis));
}

void LeanConstraint::Lean(const Vec3& between, float share) const {
    const Vec3 pivot = waist->Position();
    const Vec3 torso = (shoulders[0]->Position() + shoulders[1]->Position()) * 0.5f - pivot;
    const Vec3 toTargets = between - pivot;
    if (Distance(torso, toTargets) <= reach) return;

    // The widest angle at the waist of a triangle whose far side is within reach.
    const float cosine =
        (Dot(torso, torso) + Dot(toTargets, toTargets) - reach * reach) / (2 * Length(torso) * Length(toTargets));
    // With a torso of 0.5, targets at 0.8 and a reach of 0.5, the cosine is 0.8, so about 37
    // degrees may remain; from 60 it leans 23. If no angle is enough, the clamp gives 0 and the
    // torso points straight at the targets.
    const float excess = AngleBetween(torso, toTargets) - Degrees(std::acos(Clamp(cosine, -1, 1)));
    waist->SetRotation(AngleAxis(excess * share, Normalized(Cross(torso, toTargets))) * waist->Rotation());
}

}  // namespace brakvel
