/*
 * Poses the suspension's parts by the motorbike's handles in each frame while enabled, through a
 * controller that must be set.
 */
#include "game/motorbike/MotoSuspensionManager.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoSuspensionManager);

void MotoSuspensionManager::Describe(Fields& fields) {
    Suspension::Describe(fields);
    REQUIRED(motoController);
}

void MotoSuspensionManager::OnFrame() {
    if (enable) PoseParts(*motoController->motoGeometry.handles);
}

}  // namespace brakvel::DunraScripts
