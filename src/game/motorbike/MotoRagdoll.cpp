/*
 * Registers the ragdoll parts of a motorbike's rider, and finds the bike's controller among the
 * parents before the shared ragdoll start runs.
 */
#include "game/motorbike/MotoRagdoll.h"

#include "game/motorbike/MotoController.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoRagdollJointConfig);
BRAKVEL_COMPONENT(MotoRagdollJointImitation);

void MotoRagdollJointImitation::Describe(Fields& fields) {
    RagdollImitation::Describe(fields);
    FIELD(isAnim);
    STATE(motoController);
}

void MotoRagdollJointImitation::OnStart() {
    motoController = GetObject().GetInParents<MotoController>();
    RagdollImitation::OnStart();
}

}  // namespace brakvel::DunraScripts
