#include "game/motorbike/MotoStatus.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoStatus);

void MotoStatus::OnStart() {
    motoController = GetObject().Get<MotoController>();
    RiderStatus::OnStart();
}

}  // namespace brakvel::DunraScripts
