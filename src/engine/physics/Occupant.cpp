#include "engine/physics/Occupant.h"

#include "engine/physics/ColliderState.h"

namespace brakvel {
namespace {

/// How far the point is from the faces of the box around the collider, inside or out.
float DistanceFromBounds(const ColliderState& collider, const btVector3& point) {
    btVector3 min, max;
    collider.shape.geometry->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 beyond = (collider.WorldTransform().invXform(point) - (min + max) / 2).absolute() - (max - min) / 2;
    return std::abs(beyond[beyond.maxAxis()]);
}

}  // namespace

const ColliderState& Occupant::ColliderAt(const btVector3& point) const {
    if (colliders.size() == 1) return *colliders[0];
    return **std::ranges::min_element(colliders, {},
                                      [&](const ColliderState* each) { return DistanceFromBounds(*each, point); });
}

}  // namespace brakvel
