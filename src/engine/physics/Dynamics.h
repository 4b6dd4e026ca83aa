#pragma once

#include <array>

#include "engine/physics/BallContacts.h"
#include "engine/physics/Occupant.h"
#include "engine/physics/RowSolver.h"
#include "engine/scene/Layers.h"

namespace brakvel {

class Touches;
struct PhysicsSettings;

/// What Bullet's world is made of; a base of Dynamics so that it is there first.
struct DynamicsParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    RowSolver solver;
};

/// Bullet's world, stepped our way: forces are the caller's business, and only bodies are in its lists.
class Dynamics : private DynamicsParts, private btOverlapFilterCallback, public btDiscreteDynamicsWorld {
public:
    Dynamics(const PhysicsSettings& settings, const Layers& layers);

    /// Something without a body. Only the broad phase learns of it, so that no step visits it unless it is near one.
    void AddAlone(btCollisionObject& object);
    void RemoveAlone(btCollisionObject& object);
    /// `sweep` is how far it is about to move.
    void UpdateBounds(btCollisionObject& object, const btVector3& sweep);
    /// Keeps the contacts of a body in place when its centre of mass moves by `shift`, in its own axes.
    void ShiftContacts(const btRigidBody& body, const btVector3& shift);
    bool MayTouch(const Occupant& a, const Occupant& b) const;

    void FindPairs() { computeOverlappingPairs(); }
    btBroadphasePairArray& Pairs() { return getPairCache()->getOverlappingPairArray(); }
    /// One sub-step: finds the contacts, reports them, solves and moves.
    void Advance(float seconds, Touches& touches);
    bool Overlap(const ColliderState& a, const ColliderState& b);

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    void FindContacts(float seconds);
    void PrepareContacts(btPersistentManifold& manifold, float seconds, Touches& touches);

    std::array<LayerMask, layerCount> allowed;
    BallContacts balls{dispatcher};
};

}  // namespace brakvel
