/*
 * Finds the motorbike's controller on its own object, then lets the shared rider status start.
 */
#include "game/motorbike/MotoStatus.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoStatus);

void MotoStatus::Describe(Fields& fields) {
    RiderStatus::Describe(fields);
    STATE(motoController);
}

void MotoStatus::OnStart() {
    motoController = GetObject().Get<MotoController>();
    RiderStatus::OnStart();
}

}  // namespace brakvel::DunraScripts
