/*
 * Lets the bicycle's direction and top speed bias the side view in each physics step, and takes
 * the controller from the current ride when the target changes.
 */
#include "game/camera/BicycleCamera.h"

#include "game/bicycle/BicycleController.h"
#include "game/run/MotoInstance.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(BicycleCamera);

void BicycleCamera::Describe(Fields& fields) {
    BikeCameraRig::Describe(fields);
    FIELD(controller);
}

void BicycleCamera::OnPhysicsStep() {
    // In stunt mode the heading keeps its last bias.
    if (controller && !controller->stuntMode) BiasHeading(controller->isReversing, controller->currentTopSpeed);
}

void BicycleCamera::SetTarget(Object* followed) {
    BikeCameraRig::SetTarget(followed);
    if (MotoInstance::instance) controller = MotoInstance::instance->controller;
}

}  // namespace brakvel::KelvoScripts
