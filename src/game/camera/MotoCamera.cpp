/*
 * Passes the controller's direction and speed to BiasHeading at each physics step. The heading is
 * left alone without a controller, in stunt mode and when wheeling in reverse.
 */
#include "game/camera/MotoCamera.h"

#include "game/motorbike/MotoController.h"
#include "game/run/MotoInstance.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoCamera);

void MotoCamera::Describe(Fields& fields) {
    BikeCameraRig::Describe(fields);
    FIELD(controller);
}

void MotoCamera::OnPhysicsStep() {
    if (!controller || controller->stuntMode || (controller->isReversing && controller->wheeling)) return;
    BiasHeading(controller->isReversing, controller->currentSpeed);
}

void MotoCamera::SetTarget(Object* followed) {
    BikeCameraRig::SetTarget(followed);
    // Without an instance the earlier controller stays in use.
    if (MotoInstance::instance) controller = MotoInstance::instance->moto_controller;
}

}  // namespace brakvel::DunraScripts
