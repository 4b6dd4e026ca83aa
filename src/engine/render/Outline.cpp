/*
 * Draws a rim as a slightly larger, inside-out copy of each opaque mesh in the object's tree. The
 * first Submit builds these hulls and the one material they share; later ones only place them
 * where their renderers now are. So `color` may change at any time, while `width` and the models
 * count only as they were at that first Submit.
 */
#include "engine/render/Outline.h"

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/render/Welding.h"

namespace brakvel {

BRAKVEL_COMPONENT(Outline);

namespace {

/// The mesh blown up and turned inside out, so that it shows only around the edges of the original.
std::shared_ptr<Mesh> HullAround(const Mesh& mesh, float width) {
    // Vertices at one corner with different normals become a single one; moved apart, they would
    // tear the hull open along hard edges.
    const Welding corners(mesh.vertices, 0.001f);
    std::vector<Vec3> outwards(corners.centres.size(), Vec3(0));
    for (size_t index = 0; index < mesh.vertices.size(); ++index)
        outwards[corners.cellOf[index]] += mesh.vertices[index].normal;

    auto hull = std::make_shared<Mesh>();
    for (size_t corner = 0; corner < outwards.size(); ++corner) {
        // At a cube's corner the three normals add up to the diagonal, so a width of 0.08 moves it
        // about 0.046 along each axis.
        hull->vertices.push_back({.position = corners.centres[corner] + Normalized(outwards[corner]) * width});
        hull->bounds.Include(hull->vertices.back().position);
    }
    // Reading the indices backwards turns a, b, c into c, b, a, which flips each triangle's front
    // to the inside.
    for (auto index = mesh.indices.rbegin(); index != mesh.indices.rend(); ++index)
        hull->indices.push_back(corners.cellOf[*index]);
    return hull;
}

}  // namespace

void Outline::Describe(Fields& fields) {
    FIELD(color);
    FIELD_IN(width, 0, 10);
}

void Outline::OnEnable() { Use<Stage>().Add(*this); }

void Outline::OnDisable() { Use<Stage>().Remove(*this); }

void Outline::BuildHulls() {
    material = std::make_shared<Material>();
    material->unlit = true;
    for (MeshRenderer* renderer : GetObject().GetAllInTree<MeshRenderer>(true)) {
        if (!renderer->model) continue;
        // The matrix will scale the hull again: at scale 2, a width of 0.08 m must be 0.04 in the
        // mesh.
        const float scale = renderer->GetObject().WorldPose().scale.y;
        for (const Model::Piece& piece : renderer->model->pieces)
            if (piece.material->blend == Blend::opaque && !piece.mesh->indices.empty())
                hulls.push_back({renderer, HullAround(*piece.mesh, width / scale)});
    }
}

void Outline::Submit(DrawList& list) {
    // The material also marks that the hulls were built, even if none were found.
    if (!material) BuildHulls();
    for (const auto& [owner, mesh] : hulls) {
        if (!owner || !owner->IsLive()) continue;
        const Mat4 matrix = owner->GetObject().DrawnPose().Matrix();
        list.items.push_back({.mesh = mesh,
                              .material = material,
                              .matrix = matrix,
                              .bounds = Transformed(mesh->bounds, matrix),
                              .tint = color,
                              .layer = owner->GetObject().Layer(),
                              .drawDistance = owner->drawDistance});
    }
}

}  // namespace brakvel
