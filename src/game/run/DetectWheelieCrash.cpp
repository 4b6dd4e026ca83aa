#include "game/run/DetectWheelieCrash.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/motorbike/MotoStatus.h"
#include "game/run/MotoInstance.h"
#include "game/run/Obstacle.h"

namespace brakvel {

BRAKVEL_COMPONENT(DetectWheelieCrash);

void DetectWheelieCrash::Describe(Fields& fields) {
    FIELD(status);
    FIELD(moto_status);
}

void DetectWheelieCrash::OnStart() {
    if (status) return;
    status = MotoInstance::instance->status;
    moto_status = MotoInstance::instance->moto_status;
}

void DetectWheelieCrash::OnTriggerEnter(const Touch& other) {
    if (!IsObstacle(other)) return;
    const bool isLearner = !AdsManager::instance->isDoneTut;
    if (!MotoInstance::instance->isCycle) {
        if (moto_status->isChecking && !isLearner) moto_status->dislodged = true;
    } else if (status->isChecking && isLearner) {
        MotoInstance::instance->controller->ResetBike();
    } else if (status->isChecking) {
        status->dislodged = true;
        Log::Error("trigger {}", other.name);
    }
}

}  // namespace brakvel
