/*
 * Makes itself the shared instance and outlives scene changes, and the chosen panel with it.
 */
#include "game/garage/GaraState.h"

namespace brakvel {

BRAKVEL_COMPONENT(GaraState);

void GaraState::Describe(Fields& fields) { FIELD(garaState); }

void GaraState::OnStart() {
    instance = this;
    GetObject().MakePersistent();
}

}  // namespace brakvel
