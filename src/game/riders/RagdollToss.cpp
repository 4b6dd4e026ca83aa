/*
 * Adds one shared throw and spin to the velocities that the ragdoll's bodies already have, so it
 * must run after those are set. The throw combines part of the horizontal speed the bike just
 * lost, a lift and a sidestep to a random side.
 */
#include "game/riders/RagdollToss.h"

#include "game/riding/BikeController.h"

namespace brakvel {

BRAKVEL_COMPONENT(RagdollToss);

void RagdollToss::Describe(Fields& fields) {
    FIELD(lift);
    FIELD(sidestep);
    FIELD(spin);
    FIELD_IN(carry, 0, 1);
    FIELD(maxCarry);
}

void RagdollToss::OnStart() {
    const auto* bike = GetObject().GetInParents<BikeController>();
    if (!bike) return;
    const Vec3 side = bike->GetObject().Right() * (GetRandom().Chance(0.5f) ? 1.f : -1.f);
    const Vec3 lost = Horizontal(bike->lastVelocity - bike->rb->Velocity());
    // Moving from zero caps the length: 20 m/s lost with a carry of 0.8 gives 16, cut to 10 by the
    // default maxCarry.
    const Vec3 push = MoveTowards(Vec3{0}, lost * carry, maxCarry) + upAxis * lift + side * sidestep;
    const Vec3 turn = spin * Normalized(Cross(upAxis, push) + GetRandom().InsideUnitSphere());

    for (RigidBody* part : GetObject().GetAllInTree<RigidBody>()) {
        // The cross product is the speed that the spin has at the part's distance from the root,
        // so the body turns as a whole instead of each limb about itself.
        part->SetVelocity(part->Velocity() + push + Cross(turn, part->GetObject().Position() - GetObject().Position()));
        part->SetAngularVelocity(turn);
    }
}

}  // namespace brakvel
