/*
 * Registers the component and describes its four references, with no behaviour of its own.
 */
#include "game/camera/TPSCamSwitch.h"

#include "game/bicycle/BicycleStatus.h"
#include "game/camera/BicycleCamera.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(TPSCamSwitch);

void TPSCamSwitch::Describe(Fields& fields) {
    FIELD(cyclist);
    FIELD(externalCharacter);
    FIELD(bicycleCamera);
    FIELD(bicycleStatus);
}

}  // namespace brakvel::KelvoScripts
