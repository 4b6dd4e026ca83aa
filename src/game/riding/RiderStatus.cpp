/*
 * Decides when a rider comes off the bike, and switches the bike between ridden, parked and
 * fallen. The flags onBike and dislodged hold the wanted state; OnFrame compares them with their
 * last values and acts once on each change. A fall thus waits for the next frame, where ThrowOff
 * brings in the ragdoll and PutBack later reverses it.
 */
#include "game/riding/RiderStatus.h"

#include "engine/physics/Collider.h"
#include "game/audio/AudioControl.h"
#include "game/riding/BikeController.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {
namespace {

constexpr int groundLayer = 7;
constexpr float worldFloor = -20;  // metres
constexpr float ragdollScale = 1.16f;
constexpr float botReturnSeconds = 3;

}  // namespace

void RiderStatus::Describe(Fields& fields) {
    FIELD(onBike);
    FIELD(dislodged);
    FIELD_IN(impactThreshold, 0, 1000);
    FIELD(ragdollPrefab);
    FIELD(inactiveColliders);
    STATE(instantiatedRagdoll);
    STATE(isChecking);
    STATE(prevOnBike);
    STATE(prevDislodged);
    STATE(rb);
    OPERATION(BikeStand);
}

void RiderStatus::OnStart() {
    controller = GetObject().Get<BikeController>();
    rb = GetObject().Get<RigidBody>();
    // Comes last, since BikeStand uses both the controller and the body.
    BikeStand(onBike);
}

void RiderStatus::BikeStand(int instruction) {
    if (instruction != 0 && instruction != 1) return;
    const bool parked = instruction == 0;
    if (parked) controller->customSteerAxis = 1;
    // Balance sets the constraints whenever it runs, so a parked bike stays frozen only with its
    // controller off.
    controller->SetEnabled(!parked);
    rb->constraints = parked ? freezeAll : Constraints{};
}

void RiderStatus::OnContact(const Contact& contact) {
    if (!controller) return;
    if (!controller->ai) {
        const bool isGround = contact.other.layer == groundLayer;
        if (AudioControl::Instance && isGround && dislodged) AudioControl::Instance->PlayHalfHit();
        if (AudioControl::Instance && !isGround && !dislodged) AudioControl::Instance->PlayHit();
        // The ground never throws the player off here, however hard the landing; a bot's ground
        // contacts go on to the impact test.
        if (isGround) return;
    }
    if (dislodged || !ragdollPrefab || controller->stuntMode) return;
    if (Length(contact.relativeVelocity) > impactThreshold) OnHardImpact(contact.other);
}

void RiderStatus::OnPhysicsStep() {
    isChecking = !controller->stuntMode && !dislodged;
    // Catches a bike that has fallen out of the world, though not during a stunt.
    if (isChecking && GetObject().Position().y < worldFloor) dislodged = true;
}

void RiderStatus::OnFrame() {
    if (std::exchange(prevDislodged, dislodged) != dislodged) dislodged ? ThrowOff() : PutBack();
    // With the rider thrown off, a change of onBike can only park the bike.
    if (std::exchange(prevOnBike, onBike) != onBike) BikeStand(onBike && !dislodged);
}

void RiderStatus::ThrowOff() {
    SetRiding(false);
    // No rider shifts the weight any more.
    rb->centerOfMass = controller->BoxCenter();
    if (ragdollPrefab) {
        const Placement onTheBike{.parent = &GetObject(), .position = Vec3{0}, .scale = Vec3{ragdollScale}};
        instantiatedRagdoll = GetWorld().Instantiate(*ragdollPrefab, onTheBike);
    }
    // Only the player's bike gets the launch and the camera change. Without a ragdoll the bike
    // itself stands in as the thing to follow.
    if (!controller->ai) return controller->OnCrash(instantiatedRagdoll ? *instantiatedRagdoll : GetObject());
    AfterReal(botReturnSeconds, [this] {
        if (BikeBotControl::Instance) BikeBotControl::Instance->ReturnMoto(&GetObject());
    });
}

void RiderStatus::PutBack() {
    SetRiding(true);
    rb->centerOfMass = controller->centerOfMassOffset;
    // Takes the camera back to the bike before the ragdoll it was following is destroyed.
    controller->OnReset();
    if (instantiatedRagdoll) instantiatedRagdoll->Destroy();
}

void RiderStatus::SetRiding(bool riding) {
    // Without separate colliders for the fallen bike the wheels keep theirs, and only the
    // controller is switched, a quarter of a second later.
    if (!inactiveColliders) {
        Start(ToggleController(riding));
        return;
    }
    // The wheels' colliders and the fallen bike's are swapped, so one set is on at a time.
    for (Object* wheel : {&controller->FrontWheel(), &controller->RearWheel()})
        wheel->Get<Collider>()->SetEnabled(riding);
    inactiveColliders->SetActive(!riding);
    controller->SetEnabled(riding);
}

Routine RiderStatus::ToggleController(bool toggle) {
    co_await Seconds(0.25f);
    controller->SetEnabled(toggle);
}

}  // namespace brakvel
