#include "game/world/Spark.h"

namespace brakvel {

BRAKVEL_COMPONENT(Spark);

}  // namespace brakvel
