#pragma once

#include "engine/physics/ContactListener.h"

namespace brakvel {

/// Whether the bike's own detectors take notice of it: they pass over the world's zones and the ad boards.
inline bool IsObstacle(const Touch& other) {
    constexpr int zoneLayer = 15;
    return other.layer != zoneLayer && !other.HasTag("ads");
}

}  // namespace brakvel
