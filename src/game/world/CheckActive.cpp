/*
 * The flag is set before the action starts, because `MoveBoat` keeps sailing only while
 * `isTrigger` holds; when the player leaves, it drops and the trip ends at its next check.
 */
#include "game/world/CheckActive.h"

#include "game/world/ActiveAction.h"

namespace brakvel {

BRAKVEL_COMPONENT(CheckActive);

void CheckActive::Describe(Fields& fields) {
    STATE(isTrigger);
    FIELD(moveBoat);
}

void CheckActive::OnTriggerEnter(const Touch& other) {
    if (!other.HasTag("Player")) return;
    isTrigger = true;
    if (moveBoat) moveBoat->PerformAction();
}

void CheckActive::OnTriggerExit(const Touch& other) {
    if (other.HasTag("Player")) isTrigger = false;
}

}  // namespace brakvel
