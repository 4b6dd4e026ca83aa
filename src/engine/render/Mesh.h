#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Resources.h"

namespace brakvel {

class Material;

struct Vertex {
    Vec3 position{0};
    Vec3 normal = upAxis;
    Vec2 uv{0};
    std::array<uint8_t, 4> color{255, 255, 255, 255};  ///< multiplies the material's colour
};

/// The two bones that carry a vertex, by their places in the renderer's `bones`.
struct SkinWeight {
    std::array<uint8_t, 2> bones{0, 0};
    float blend = 0;  ///< the second bone's share, 0..1
};

/// Triangles; (b - a) × (c - a) points out of the front face. Unchanged once it is shared.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    std::vector<SkinWeight> skin = {};  ///< one for each vertex, or none
};

/// Something to draw or to collide with: a mesh for each of its materials.
struct Model {
    struct Piece {
        std::shared_ptr<const Mesh> mesh;
        Asset<Material> material;
    };

    /// Builds it from a recipe.
    static Asset<Model> Load(const Json& recipe, Resources& resources);

    std::vector<Piece> pieces;
    Bounds bounds;
};

}  // namespace brakvel
