#pragma once

#include <span>

#include "engine/scene/World.h"

namespace brakvel {

/// Keeps a camera above the ground, on its subject's side of walls, and out from behind posts.
class Clearance {
public:
    /// The nearest free place to `wanted` that can be seen from `pivot`, and from which the `subjects` can be seen
    /// too once a post has hidden them for a moment. It gives way at once, and comes back slowly.
    Vec3 Find(World& world, LayerMask obstacles, const Vec3& pivot, Vec3 wanted, std::span<const Vec3> subjects,
              float deltaTime, bool cut);

private:
    float lift = 0, liftRate = 0;    ///< metres
    float reach = 1, reachRate = 0;  ///< the share of the way that is free
    float postBlocked = 0;           ///< seconds that a post has stood in the way
};

}  // namespace brakvel
