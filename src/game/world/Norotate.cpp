#include "game/world/Norotate.h"

namespace brakvel {

BRAKVEL_COMPONENT(Norotate);

}  // namespace brakvel
