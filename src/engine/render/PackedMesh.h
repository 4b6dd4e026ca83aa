#pragma once

#include "engine/render/Mesh.h"

namespace brakvel {

/// A vertex as the GPU reads it.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::array<int8_t, 4> normal;
    std::array<uint8_t, 4> color;
    std::array<uint8_t, 4> skin;  ///< two bones, and the second one's share
};

PackedVertex Pack(const Mesh& mesh, size_t vertex);

/// A mesh made ready for drawing: cut into clusters that are culled one by one, each at several levels of detail.
/// Neighbouring clusters of one level follow each other in the indices, so that they can be drawn in one call.
struct PackedMesh {
    struct Level {
        float error;                   ///< details smaller than so many metres are gone
        std::vector<uint32_t> starts;  ///< the first index of each cluster, and the end of the last
    };
    struct Layout {
        /// The coarsest that keeps all details above this size.
        const Level& LevelFor(float detail) const;

        std::vector<Bounds> clusters;
        std::vector<Level> levels;  ///< from the mesh as it was to the coarsest
    };

    explicit PackedMesh(const Mesh& mesh);

    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    Layout layout;
};

}  // namespace brakvel
