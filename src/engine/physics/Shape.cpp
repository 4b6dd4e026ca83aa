/*
 * Turns a model into Bullet geometry, either as its exact triangles or as one convex hull. The
 * triangle form is costly to build, so a `Tree` is cached by model and lives as long as some shape
 * made from it; scaled shapes merely wrap it. A hull is built anew at each call, with the scale
 * worked into its points. Both give null for a model without geometry.
 */
#include "engine/physics/Shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <optional>

#include "engine/render/Mesh.h"

namespace brakvel {
namespace {

constexpr float hullMargin = 0.01f;

// The view points into the mesh and copies nothing, so the mesh must outlive it and stay
// unchanged. It needs at least one vertex.
btIndexedMesh ViewOf(const Mesh& mesh) {
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    view.m_triangleIndexStride = 3 * sizeof(uint32_t);
    view.m_numVertices = static_cast<int>(mesh.vertices.size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh.vertices.front().position);
    view.m_vertexStride = sizeof(Vertex);
    return view;
}

}  // namespace

struct MeshShapes::Tree {
    explicit Tree(std::shared_ptr<Model> source) : model(std::move(source)) {
        for (const Model::Piece& piece : model->pieces)
            if (!piece.mesh->indices.empty()) triangles.addIndexedMesh(ViewOf(*piece.mesh));
        if (triangles.getNumSubParts() > 0) shape.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    std::shared_ptr<Model> model;  ///< Bullet reads its vertices in place
    btTriangleIndexVertexArray triangles;
    // Declared last, and so destroyed first, since it refers to `triangles`. It stays empty when
    // no piece has indices.
    std::optional<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<btCollisionShape> MeshShapes::Triangles(const std::shared_ptr<Model>& model, const Vec3& scale) {
    // The tree holds its model, so while it lives no other model can have the same address as key.
    // An entry left from a dead model fails to lock and is replaced.
    std::shared_ptr<Tree> tree = trees[model.get()].lock();
    if (!tree) {
        std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });
        trees[model.get()] = tree = std::make_shared<Tree>(model);
    }
    if (!tree->shape) return nullptr;
    // Points at the shape but shares ownership of the whole tree.
    if (scale == Vec3{1}) return {tree, &*tree->shape};
    // The deleter's copy of `tree` keeps the unscaled shape alive for as long as the scaled one
    // refers to it.
    return {new btScaledBvhTriangleMeshShape(&*tree->shape, ToBullet(scale)),
            [tree](const btCollisionShape* scaled) { delete scaled; }};
}

std::shared_ptr<btCollisionShape> MeshShapes::Hull(const Model& model, const Vec3& scale) {
    std::vector<Vec3> points;
    for (const Model::Piece& piece : model.pieces)
        for (const Vertex& vertex : piece.mesh->vertices) points.push_back(vertex.position * scale);
    if (points.empty()) return nullptr;

    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    auto hull = std::make_shared<btConvexHullShape>(&computer.vertices[0][0], computer.vertices.size());
    hull->setMargin(hullMargin);
    // Bullet's cached box includes the margin, so it is worked out again after the margin has
    // changed.
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace brakvel
