#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace brakvel {

/// Vertices grouped by the cell of a grid that they lie in.
struct Welding {
    Welding(const std::vector<Vertex>& vertices, float cellSize);

    std::vector<uint32_t> cellOf;  ///< for each vertex
    std::vector<Vec3> centres;     ///< for each cell, the middle of its vertices
};

}  // namespace brakvel
