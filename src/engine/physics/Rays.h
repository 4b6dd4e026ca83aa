#pragma once

#include <functional>
#include <optional>

#include "engine/physics/Occupant.h"

namespace brakvel {

class Dynamics;

struct SurfaceHit {
    const ColliderState* collider;
    btVector3 point, normal;
    float fraction;  ///< of the way along the ray
};

/// The first solid surface that the segment enters, of those that are `wanted`.
std::optional<SurfaceHit> CastRay(Dynamics& dynamics, const btVector3& from, const btVector3& to,
                                  const std::function<bool(const Occupant&)>& wanted);

}  // namespace brakvel
