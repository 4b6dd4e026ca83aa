#pragma once

#include "engine/scene/World.h"

namespace brakvel {

/// Keeps a camera above the ground and on its subject's side of walls.
class Clearance {
public:
    /// The nearest free place to `wanted` that can be seen from `pivot`. It gives way at once, and comes back slowly.
    Vec3 Find(World& world, LayerMask obstacles, const Vec3& pivot, Vec3 wanted, float deltaTime, bool cut);

private:
    float lift = 0, liftRate = 0;    ///< metres
    float reach = 1, reachRate = 0;  ///< the share of the way that is free
};

}  // namespace brakvel
