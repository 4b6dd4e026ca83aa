#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Marks an object as a spark; it does nothing by itself.
class Spark : public Component {};

}  // namespace brakvel
