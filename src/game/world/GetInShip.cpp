/*
 * Entering the deck makes the player's object a child of the ship and moves the camera to the ship
 * view; leaving lets go of it and calls for the camera switch. `MoveBoat` reads `player` for its
 * speed and `hasPlayer` for its wait at the berth, and clears the deck before each trip.
 */
#include "game/world/GetInShip.h"

#include "engine/physics/Physics.h"
#include "game/camera/BicycleCamera.h"
#include "game/hud/UiManager.h"
#include "game/riding/BikeController.h"
#include "game/run/MotoInstance.h"

namespace brakvel {

BRAKVEL_COMPONENT(GetInShip);

void GetInShip::Describe(Fields& fields) {
    STATE(hasPlayer);
    STATE(player);
    REQUIRED(shipCam);
}

void GetInShip::OnTriggerEnter(const Touch& other) {
    if (!other.HasTag("Player") || !other.collider) return;
    // The body's object is taken, not the collider's own, so all of the bike comes along; a
    // player's collider must therefore belong to a body.
    player = other.collider->Body()->GetObject();
    player->SetParent(&GetObject());
    hasPlayer = true;
    ChangeCam();
}

void GetInShip::OnTriggerExit(const Touch& other) {
    if (!other.HasTag("Player")) return;
    ClearDeck();
    UiManager::instance->SwitchCamShip();
}

void GetInShip::ChangeCam() { MotoInstance::instance->Controller().cam->WatchFrom(shipCam.Get(), &GetObject()); }

void GetInShip::ClearDeck() {
    if (player) player->SetParent(nullptr);
    player = nullptr;
    hasPlayer = false;
}

}  // namespace brakvel
