#pragma once

#include "engine/core/Handle.h"
#include "engine/physics/Occupant.h"
#include "engine/physics/Shape.h"

namespace brakvel {

class BodyState;
class Collider;
class Simulation;

/// A live collider inside the simulation. It is built at the next step or ray, so that its object can still be placed.
struct ColliderState : Tracked {
    ColliderState(Collider& collider, Simulation& simulation);
    ~ColliderState() override;

    /// Takes it out, to be built anew.
    void Renew();
    void Build();
    /// For a trigger, and for a part of a kinematic body.
    void FollowObject();
    btTransform WorldTransform() const;

    Collider& collider;
    Simulation& simulation;
    const uint64_t id;  ///< by age, which orders the contact calls
    Shape shape;
    Handle<BodyState> owner;                           ///< the moving body whose shape it is part of
    btTransform inOwner = btTransform::getIdentity();  ///< from that body's object

private:
    void Withdraw();
    void StandAlone(const RigidBody* body);
    btTransform PlacedTransform() const;

    bool waiting = false;
    Occupant occupant;
    std::unique_ptr<btCollisionObject> alone;
    Vec3 seenPosition{0};
    Quat seenRotation = noRotation;
};

}  // namespace brakvel
