/*
 * Adds up the time the player's touches last inside the trigger, pausing once the run has ended,
 * and reports a fine at the limit.
 */
#include "game/run/DetectFined.h"

#include "game/run/GameManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(DetectFined);

void DetectFined::Describe(Fields& fields) {
    FIELD_IN(TimeFined, 0, 600);
    STATE(time);
    STATE(isPlayerInTrigger);
}

void DetectFined::Restart(bool counting) {
    isPlayerInTrigger = counting;
    time = 0;
}

void DetectFined::OnTriggerEnter(const Touch& other) {
    if (other.HasTag("Player")) Restart(true);
}

void DetectFined::OnTriggerStay(const Touch& other) {
    if (!isPlayerInTrigger || !other.HasTag("Player") || GameManager::Instance->isStop) return;
    time += DeltaTime();
    if (time < TimeFined) return;
    // Clearing the flag makes later stay events return early, so a second fine needs a fresh
    // entry.
    Restart(false);
    FinedPlayer();
}

void DetectFined::OnTriggerExit(const Touch& other) {
    if (other.HasTag("Player")) Restart(false);
}

void DetectFined::FinedPlayer() { GameManager::Instance->OnFined(); }

}  // namespace brakvel
