#include "game/run/DetectWheelieCrash.h"

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/motorbike/MotoController.h"
#include "game/motorbike/MotoStatus.h"
#include "game/run/MotoInstance.h"
#include "game/run/Obstacle.h"

namespace brakvel {
namespace {

bool IsLearner() { return !AdsManager::instance->isDoneTut; }

}  // namespace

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
    MotoInstance::instance->isCycle ? TipBicycle(other) : TipMotorbike();
}

void DetectWheelieCrash::OnTriggerStay(const Touch& other) {
    // Else a motorbike that went over in the tutorial's last seconds would lie on its back for good, and earn.
    if (wasSpared && IsObstacle(other)) TipMotorbike();
}

void DetectWheelieCrash::TipMotorbike() {
    // A learner's motorbike is held back from going over; once its controller lets it go over (a police or dirt run
    // marks the tutorial done for the ride without storing it), the trigger must throw the rider too.
    wasSpared = IsLearner() && !MotoInstance::instance->moto_controller->TutorialFinished();
    if (moto_status->isChecking && !wasSpared) moto_status->dislodged = true;
}

void DetectWheelieCrash::TipBicycle(const Touch& other) {
    if (!status->isChecking) return;
    if (IsLearner()) return MotoInstance::instance->controller->ResetBike();
    status->dislodged = true;
    Log::Error("trigger {}", other.name);
}

}  // namespace brakvel
