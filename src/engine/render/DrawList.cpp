/*
 * Keeps the memory of a frame's drawing lists for the next frame and builds flat cards into
 * meshes.
 */
#include "engine/render/DrawList.h"

#include "engine/core/ColorBytes.h"
#include "engine/render/Texture.h"

namespace brakvel {

void DrawList::Clear() {
    items.clear();
    screens.clear();
    bones.clear();
    // The scratch meshes stay and are handed out again from the first. Items that point to them
    // must be gone by then, as `Scratch` empties a mesh that others may still hold.
    scratchInUse = 0;
}

std::shared_ptr<Mesh> DrawList::Scratch() {
    if (scratchInUse == scratch.size()) scratch.push_back(std::make_shared<Mesh>());
    const std::shared_ptr<Mesh>& mesh = scratch[scratchInUse++];
    mesh->vertices.clear();
    mesh->indices.clear();
    mesh->bounds = {};
    return mesh;
}

void AddCard(Mesh& mesh, const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color, const Vec4& area) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // With `right` along +x and `up` along +y this is -z, towards a viewer who looks along +z.
    const Vec3 normal = Normalized(Cross(up, right));
    const Texture::Pixel shade = ToBytes(color);
    const auto corner = [&](const Vec3& position, float u, float v) {
        mesh.vertices.push_back({position, normal, {u, v}, shade});
        mesh.bounds.Include(position);
    };
    corner(centre - right + up, area.x, area.y);
    corner(centre + right + up, area.z, area.y);
    corner(centre + right - up, area.z, area.w);
    corner(centre - right - up, area.x, area.w);
    // Indices count from the vertices already in the mesh, so cards can share one: a second card
    // gets 4, 5, 6 and 4, 6, 7.
    for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

}  // namespace brakvel
