/*
 * Runs a physics step over lists of bodies, colliders and joints that it does not own. Changes
 * made to the scene are taken in first, then the sub-steps move the bodies, and only then do the
 * results go back to the objects. Touches gather along the way and are delivered last, when
 * everything has its final place.
 */
#include "engine/physics/Simulation.h"

namespace brakvel {

Simulation::Simulation(Resources& resources)
    : settings(*resources.Load<PhysicsSettings>(PhysicsSettings::path)), dynamics(settings, resources.GetLayers()) {}

void Simulation::Add(BodyState& body) {
    // Goes behind bodies of equal depth: among depths 0, 1, 1, 2 a new 1 lands before the 2.
    bodies.insert(std::ranges::upper_bound(bodies, body.Depth(), {}, &BodyState::Depth), &body);
    hasStaleBody = true;
}

void Simulation::Remove(BodyState& body) {
    // A joint stays in the list, but lets go of the body before the body leaves.
    for (JointRows* joint : joints)
        if (joint->Holds(body)) joint->Detach();
    std::erase(bodies, &body);
}

void Simulation::Settle() {
    for (const Handle<ColliderState>& collider : unbuilt)
        if (collider) collider->Build();
    unbuilt.clear();
    // Read after the builds, so that a mark they leave is handled in this call. It is cleared
    // before the loop, so that a mark set during a rebuild waits for the next call.
    if (!std::exchange(hasStaleBody, false)) return;
    for (BodyState* body : bodies) body->RebuildIfStale();
}

void Simulation::Step() {
    TakeChanges();
    dynamics.FindPairs();
    for (int index = 0; index < settings.subSteps; ++index) {
        for (BodyState* body : bodies) body->Accelerate(SubStep());
        dynamics.Advance(SubStep(), touches);
        for (BodyState* body : bodies) body->StopTunnelling();
    }
    for (JointRows* joint : joints) joint->Project();
    for (BodyState* body : bodies) body->MoveObject();
    // Comes after the bodies have moved their objects, so that followers see the new places.
    for (ColliderState* follower : followers) follower->FollowObject();
    FindOverlaps();
    touches.Deliver();
}

void Simulation::TakeChanges() {
    for (BodyState* body : bodies) body->NoticeSwitches();
    Settle();
    for (BodyState* body : bodies) body->TakeChanges();
    for (ColliderState* follower : followers) follower->FollowObject();
    for (JointRows* joint : joints) joint->TakeChanges();
}

void Simulation::FindOverlaps() {
    const btBroadphasePairArray& pairs = dynamics.Pairs();
    for (int index = 0; index < pairs.size(); ++index) {
        const Occupant &a = Occupant::Of(*pairs[index].m_pProxy0), &b = Occupant::Of(*pairs[index].m_pProxy1);
        // Only pairs with a trigger count as overlaps.
        if (!a.isTrigger && !b.isTrigger) continue;
        // The broadphase compares just the boxes of whole occupants, so each pair of their
        // colliders is tested by itself.
        for (const ColliderState* first : a.colliders)
            for (const ColliderState* second : b.colliders)
                if (dynamics.Overlap(*first, *second)) touches.NoteOverlap(*first, *second);
    }
}

}  // namespace brakvel
