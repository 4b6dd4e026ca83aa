/*
 * The zone calls `PerformAction`, which clears the deck and starts a new trip: sail, berth, swap
 * the target, and sail again. The zone's flag is read between these steps, so a stay at the berth
 * is finished even if the player leaves. The target and `cancelWait` outlive a trip, so the next
 * one carries on towards the same point.
 */
#include "game/world/MoveBoat.h"

#include "game/hud/UiManager.h"

namespace brakvel {

namespace {
constexpr float emptySpeed = 7;  // m/s
constexpr float ladenSpeed = 2;
constexpr float arrivalDistance = 0.1f;
constexpr float berthSeconds = 5;
}  // namespace

BRAKVEL_COMPONENT(MoveBoat);

void MoveBoat::Describe(Fields& fields) {
    REQUIRED(pointA);
    REQUIRED(pointB);
    FIELD(moveSpeed);
    REQUIRED(CheckActive);
    REQUIRED(inShip);
    STATE(targetPoint);
    STATE(initialRotation);
    STATE(cancelWait);
}

void MoveBoat::OnStart() {
    targetPoint = pointA;
    initialRotation = GetObject().Rotation();
}

void MoveBoat::PerformAction() {
    inShip->ClearDeck();
    // Without this, two routines would both move the boat in the same frame.
    trip.Stop();
    trip = Start(MovingBoat());
}

Routine MoveBoat::MovingBoat() {
    while (CheckActive->isTrigger) {
        if (Sail()) {
            co_await LieAtBerth();
            GetObject().SetRotation(initialRotation);
            targetPoint = targetPoint == pointA ? pointB : pointA;
        }
        co_await NextFrame();
    }
}

bool MoveBoat::Sail() {
    moveSpeed = inShip->player ? ladenSpeed : emptySpeed;
    const Vec3 here = GetObject().Position(), there = targetPoint->Position();
    GetObject().SetPosition(MoveTowards(here, there, moveSpeed * DeltaTime()));
    if (targetPoint == pointA) cancelWait = false;
    // `here` is the place before the move: from 0.12 m away, a step of 0.14 m lands on the point,
    // but arrival is reported a frame later.
    return Distance(here, there) <= arrivalDistance;
}

Routine MoveBoat::LieAtBerth() {
    if (targetPoint == pointB && inShip->player) {
        UiManager::instance->SwitchCamShip();
        co_await Until([this] { return !inShip->hasPlayer || cancelWait; });
    } else if (targetPoint == pointB) {
        // This holds until the boat next sails for A, so a player who boards after a restart here
        // is not waited for.
        cancelWait = true;
    }
    co_await Seconds(berthSeconds);
}

}  // namespace brakvel
