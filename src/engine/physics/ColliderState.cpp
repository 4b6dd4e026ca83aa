/*
 * Puts a collider into the simulation in one of two ways: as part of the compound of a moving
 * body, or as a collision object of its own. Renew takes it out and queues it, and Build then
 * chooses the way from the body and the trigger flag as they are at that moment. At most one of
 * `owner` and `alone` is set, and Withdraw undoes whichever it is.
 */
#include "engine/physics/ColliderState.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

namespace brakvel {

ColliderState::ColliderState(Collider& collider, Simulation& simulation)
    : collider(collider), simulation(simulation), id(simulation.NewId()) {
    Renew();
}

ColliderState::~ColliderState() { Withdraw(); }

void ColliderState::Renew() {
    Withdraw();
    // The flag keeps a collider that is renewed several times before its Build from being queued
    // more than once.
    if (!std::exchange(waiting, true)) simulation.BuildLater(*this);
}

void ColliderState::Withdraw() {
    if (owner) std::exchange(owner, nullptr)->Remove(*this);
    if (!alone) return;
    // This must precede the reset, because RemoveAlone still reads the object's proxy and
    // occupant.
    simulation.dynamics.RemoveAlone(*alone);
    simulation.StopFollowing(*this);
    alone.reset();
}

void ColliderState::Build() {
    waiting = false;
    RigidBody* body = collider.Body();
    // Only a solid collider on a body that is not kinematic joins the body's shape. Triggers and
    // kinematic parts stand alone and follow their object instead.
    BodyState* mover = body && !body->isKinematic && !collider.isTrigger ? BodyState::Of(*body) : nullptr;
    shape = collider.MakeShape(collider.GetObject().WorldPose().scale, mover || collider.isTrigger);
    if (!shape.geometry) return;
    if (!mover) return StandAlone(body);

    const Pose& pose = body->GetObject().WorldPose();
    const bool onBodyObject = &collider.GetObject() == &body->GetObject();
    // A body at height 1 and a collider on a child at height 3, both unrotated and without offset,
    // give 2 up.
    inOwner = onBodyObject ? ToBullet(shape.offset, noRotation)
                           : ToBullet(pose.position, pose.rotation).inverseTimes(PlacedTransform());
    owner = mover;
    mover->Add(*this);
}

void ColliderState::StandAlone(const RigidBody* body) {
    // The occupant must be filled in before AddAlone, since the broad phase's pair filter reads
    // it.
    occupant = {.isTrigger = collider.isTrigger,
                .layer = collider.GetObject().Layer(),
                .assembly = body ? &BodyState::AssemblyOf(*body) : nullptr,
                .colliders = {this}};
    alone = std::make_unique<btCollisionObject>();
    alone->setUserPointer(&occupant);
    alone->setCollisionShape(shape.geometry.get());
    alone->setWorldTransform(PlacedTransform());
    seenPosition = collider.GetObject().Position();
    seenRotation = collider.GetObject().Rotation();
    simulation.dynamics.AddAlone(*alone);
    if (body || collider.isTrigger) simulation.Follow(*this);
}

void ColliderState::FollowObject() {
    const Pose& pose = collider.GetObject().WorldPose();
    // Only place and rotation are compared, so a new scale goes unnoticed here and needs a Renew.
    if (pose.position == seenPosition && pose.rotation == seenRotation) return;
    seenPosition = pose.position;
    seenRotation = pose.rotation;
    alone->setWorldTransform(PlacedTransform());
    simulation.dynamics.UpdateBounds(*alone, {0, 0, 0});
}

btTransform ColliderState::PlacedTransform() const {
    const Pose& pose = collider.GetObject().WorldPose();
    return ToBullet(pose.position + pose.rotation * shape.offset, pose.rotation);
}

// Valid only after a Build that found geometry; before that there is neither an object nor an
// owner to ask.
btTransform ColliderState::WorldTransform() const {
    return alone ? alone->getWorldTransform() : owner->ObjectTransform() * inOwner;
}

}  // namespace brakvel
