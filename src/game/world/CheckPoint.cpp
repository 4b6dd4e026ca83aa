/*
 * Riding through reports this gate's index to the manager, which stores it and shows the next
 * gate, and then hides this one. The manager must have started by then, since `OnStart` sets its
 * `instance`.
 */
#include "game/world/CheckPoint.h"

#include "engine/render/Outline.h"
#include "game/world/CheckPointManager.h"

namespace brakvel {

BRAKVEL_COMPONENT(CheckPoint);

void CheckPoint::Describe(Fields& fields) {
    FIELD(index);
    REQUIRED(outline);
}

void CheckPoint::OnTriggerEnter(const Touch& other) {
    if (!other.HasTag("Player")) return;
    CheckPointManager::instance->SetCurrentCheckPoint(index);
    Disable();
}

void CheckPoint::Show(bool shown) {
    outline->SetEnabled(shown);
    GetObject().SetActive(shown);
}

}  // namespace brakvel
