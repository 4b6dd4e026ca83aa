/*
 * Smooths the goals given to a limb: Apply moves a held goal toward the wanted one and hands it to
 * Limb::Reach. The held goal is in the body's space, so a glide travels along with a moving body.
 */
#include "engine/animation/GoalLimb.h"

#include <utility>

#include "engine/scene/Object.h"

namespace brakvel {
namespace {

/// A follower that closes this many times its distance in the glide time has as good as arrived by then.
constexpr float closingRate = 3;

bool HasWeight(const LimbGoal& goal) { return goal.positionWeight > 0 || goal.rotationWeight > 0; }

}  // namespace

void GoalLimb::Apply(const Object& space, float deltaTime, float glideTime) {
    if (!HasWeight(goal) && !HasWeight(held)) return;
    // Taking the goal clears it, so one that is not set again counts as let go next frame.
    const LimbGoal wanted = std::exchange(goal, {});
    const float step = glideTime > 0 ? deltaTime / glideTime : 1;

    if (HasWeight(wanted)) {
        // With nothing held there is no place to glide from, so the first goal is taken whole.
        const float share = HasWeight(held) ? closingRate * step : 1;
        held.position = Lerp(held.position, space.PointToLocal(wanted.position), share);
        held.rotation = Lerp(held.rotation, Inverse(space.Rotation()) * wanted.rotation, share);
        if (wanted.hintWeight > 0) held.hint = Lerp(held.hint, space.PointToLocal(wanted.hint), share);
    }
    // Weights rise at once but fall by the step: at 0.02 of 0.2 seconds, by 0.1 a frame.
    held.positionWeight = std::max(wanted.positionWeight, held.positionWeight - step);
    held.rotationWeight = std::max(wanted.rotationWeight, held.rotationWeight - step);
    held.hintWeight = std::max(wanted.hintWeight, held.hintWeight - step);

    limb.Reach({space.PointToWorld(held.position), space.Rotation() * held.rotation, space.PointToWorld(held.hint),
                held.positionWeight, held.rotationWeight, held.hintWeight});
}

}  // namespace brakvel
