/*
 * Counts the obstacles touching the trigger and, while there is at least one, runs a clock that
 * ends the run at the limit.
 */
#include "game/run/DetectStuck.h"

#include "game/run/GameManager.h"
#include "game/run/Obstacle.h"

namespace brakvel {

BRAKVEL_COMPONENT(DetectStuck);

void DetectStuck::Describe(Fields& fields) {
    FIELD_IN(TimeFined, 0, 600);
    STATE(time);
    STATE(ignore);
    STATE(environmentCount);
}

void DetectStuck::OnStart() { ignore = GetWorld().resources.GetLayers().Named("ai"); }

bool DetectStuck::Counts(const Touch& other) const { return other.layer != ignore && IsObstacle(other); }

void DetectStuck::OnTriggerEnter(const Touch& other) {
    if (Counts(other)) ++environmentCount;
}

void DetectStuck::OnTriggerExit(const Touch& other) {
    // OnFrame zeroes the count while obstacles may still touch, so a later exit can take it to -1;
    // the reset brings it back to 0.
    if (Counts(other) && --environmentCount <= 0) OnReset();
}

void DetectStuck::OnFrame() {
    if (!GameManager::Instance || environmentCount <= 0) return;
    time += DeltaTime();
    if (time < TimeFined) return;
    StuckedPlayer();
    OnReset();
}

void DetectStuck::StuckedPlayer() { GameManager::Instance->OnStuck(); }

void DetectStuck::OnReset() {
    time = 0;
    environmentCount = 0;
}

}  // namespace brakvel
