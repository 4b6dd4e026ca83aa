#pragma once

#include <array>
#include <vector>

#include "engine/scene/World.h"

namespace brakvel {

/// In the world; (b - a) × (c - a) points out of the front face.
using Triangle = std::array<Vec3, 3>;

/// The surfaces of the solid, fixed colliders on these layers. A round collider stands in as the box around it.
std::vector<Triangle> SceneryTriangles(const World& world, LayerMask layers);

}  // namespace brakvel
