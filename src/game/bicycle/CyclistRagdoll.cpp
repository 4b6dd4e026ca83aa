/*
 * Registers the cyclist's two ragdoll components and looks up the bicycle's controller among the
 * parents before the base class starts.
 */
#include "game/bicycle/CyclistRagdoll.h"

#include "game/bicycle/BicycleController.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(RagdollJointConfig);
BRAKVEL_COMPONENT(RagdollJointImitation);

void RagdollJointImitation::Describe(Fields& fields) {
    RagdollImitation::Describe(fields);
    STATE(bicycleController);
}

void RagdollJointImitation::OnStart() {
    bicycleController = GetObject().GetInParents<BicycleController>();
    RagdollImitation::OnStart();
}

}  // namespace brakvel::KelvoScripts
