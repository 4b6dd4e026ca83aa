/*
 * Turns the chain with the rear suspension and has the base class pose its parts by the bicycle's
 * lower fork, frame by frame while enabled.
 */
#include "game/bicycle/SuspensionManager.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(SuspensionManager);

void SuspensionManager::Describe(Fields& fields) {
    Suspension::Describe(fields);
    FIELD(chain);
    STATE(bicycleController);
}

void SuspensionManager::OnStart() {
    bicycleController = GetObject().GetInParents<BicycleController>();
    Suspension::OnStart();
}

void SuspensionManager::OnFrame() {
    if (!enable) return;
    if (chain && rSuspension) chain->SetRotation(rSuspension->Rotation());
    // Unlike the chain, the lower fork is not optional here.
    PoseParts(*bicycleController->cycleGeometry.lowerFork);
}

}  // namespace brakvel::KelvoScripts
