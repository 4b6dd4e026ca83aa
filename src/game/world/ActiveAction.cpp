/*
 * The default action only writes to the log; `MoveBoat` overrides it to sail.
 */
#include "game/world/ActiveAction.h"

#include "engine/core/Log.h"

namespace brakvel {

BRAKVEL_COMPONENT(ActiveAction);

void ActiveAction::PerformAction() { Log::Info("Lớp cha thực hiện hành động mặc định."); }

}  // namespace brakvel
