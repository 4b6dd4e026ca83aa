#pragma once

#include <vector>

#include "engine/physics/Bullet.h"

namespace brakvel {

struct ColliderState;
class RigidBody;

/// What one of Bullet's collision objects stands for: a lone collider, or a moving body with its solid colliders.
struct Occupant {
    static const Occupant& Of(const btCollisionObject& object) {
        return *static_cast<const Occupant*>(object.getUserPointer());
    }
    static const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
        return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    }
    static const Occupant& Of(const btBroadphaseProxy& proxy) { return Of(ObjectOf(proxy)); }
    /// The collider that a point of its surface lies on.
    const ColliderState& ColliderAt(const btVector3& point) const;

    bool isBody = false;
    bool isTrigger = false;
    int layer = 0;
    const RigidBody* assembly = nullptr;  ///< two of one assembly never touch, nor do two of none
    std::vector<const ColliderState*> colliders;
};

}  // namespace brakvel
