/*
 * Collects the colliders that stay put as triangles in world space, for the navigation mesh to be
 * baked from. Boxes and mesh models keep their shape; other colliders are replaced by the box
 * round their world bounds.
 */
#include "engine/navigation/SceneryTriangles.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace brakvel {

namespace {

void AddBox(std::vector<Triangle>& triangles, const Pose& pose, const Vec3& center, const Vec3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-0.5f, 0.5f}) {
            const auto corner = [&](float first, float second) {
                Vec3 offset;
                offset[axis] = side;
                // Multiplying by `side` mirrors opposite faces, so by the right-hand rule the
                // triangles of both wind outwards. For axis 0, corner(1, -1) is (0.5, 0.5, -0.5)
                // on one side and (-0.5, -0.5, -0.5) on the other, before scaling.
                offset[(axis + 1) % 3] = first * side;
                offset[(axis + 2) % 3] = second / 2;
                return pose.Apply(center + offset * size);
            };
            triangles.push_back({corner(-1, -1), corner(1, -1), corner(1, 1)});
            triangles.push_back({corner(-1, -1), corner(1, 1), corner(-1, 1)});
        }
    }
}

void AddModel(std::vector<Triangle>& triangles, const Pose& pose, const Model& model) {
    for (const Model::Piece& piece : model.pieces) {
        const Mesh& mesh = *piece.mesh;
        const auto corner = [&](size_t index) { return pose.Apply(mesh.vertices[mesh.indices[index]].position); };
        // An empty index list or an incomplete last triangle adds nothing.
        for (size_t index = 0; index + 2 < mesh.indices.size(); index += 3)
            triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    }
}

}  // namespace

std::vector<Triangle> SceneryTriangles(const World& world, LayerMask layers) {
    std::vector<Triangle> triangles;
    for (const Collider* collider : world.FindAll<Collider>()) {
        const Object& object = collider->GetObject();
        // Whatever has a body may move away after the bake, and triggers block nobody.
        if (!collider->IsLive() || collider->isTrigger || collider->Body() || !layers.Holds(object.Layer())) continue;
        if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
            AddBox(triangles, object.WorldPose(), box->center, box->size);
        } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
            // Without a model it adds nothing, not even its bounds.
            if (mesh->model) AddModel(triangles, object.WorldPose(), *mesh->model);
        } else {
            const Bounds bounds = collider->WorldBounds();
            // The bounds are already in world space, so the pose is left at its default.
            AddBox(triangles, {}, bounds.Center(), bounds.Size());
        }
    }
    return triangles;
}

}  // namespace brakvel
