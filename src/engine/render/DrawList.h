#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Skyline.h"

namespace brakvel {

/// One mesh in one place.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    Asset<Material> material;
    Mat4 matrix{1};
    Bounds bounds = {};  ///< in the world
    Color tint = white;
    int layer = 0;
    float drawDistance = infinity;
    bool castsShadow = false;
    bool receivesShadow = false;
    bool moving = false;    ///< it stood elsewhere in the last picture
    bool fleeting = false;  ///< the mesh is good for this frame only
    size_t firstBone = 0;   ///< in the list's bones
    size_t boneCount = 0;

    /// Drawn with the solids. An opaque one whose tint fades it is drawn as a veil.
    bool IsSolid() const { return material->blend == Blend::opaque && tint.a >= 1; }
};

/// All that one frame shows, gathered without the GPU.
class DrawList {
public:
    static constexpr size_t maxBones = 48;  ///< of one item

    void Clear();
    /// An empty mesh for a fleeting item; its memory serves again in the next frame.
    std::shared_ptr<Mesh> Scratch();

    Pose eye;
    std::vector<DrawItem> items;
    std::vector<std::span<const Screen>> screens;
    std::vector<glm::mat3x4> bones;  ///< the rows of each matrix from a mesh into the world

private:
    std::vector<std::shared_ptr<Mesh>> scratch;
    size_t scratchInUse = 0;
};

/// Adds a rectangle that shows the part of a texture from (x, y) to (z, w). `right` and `up` reach to its edges.
void AddCard(Mesh& mesh, const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color,
             const Vec4& area = {0, 0, 1, 1});

}  // namespace brakvel
