/*
 * Turns a model into draw items, one for each piece that has indices. While enabled it is
 * registered with the Stage; Submit then appends the bones' matrices to the list once, and the
 * skinned pieces all refer to that same run of them.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace brakvel {

BRAKVEL_COMPONENT(MeshRenderer);

namespace {

/// Adds the bones' matrices to the list, and gives a box that holds the skin in any pose.
Bounds SubmitBones(DrawList& list, const std::vector<MeshRenderer::Bone>& bones) {
    constexpr float fleshReach = 0.4f;  // metres from the nearest joint
    Bounds joints;
    for (const MeshRenderer::Bone& bone : bones) {
        const Pose pose = bone.object->DrawnPose();
        // Transposed, so that a position is multiplied from the left, as Picture.cpp does.
        list.bones.emplace_back(glm::transpose(pose.Matrix() * bone.fromMesh));
        joints.Include(pose.position);
    }
    return {joints.min - fleshReach, joints.max + fleshReach};
}

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    FIELD(model);
    FIELD(material);
    FIELD(tint);
    FIELD_IN(drawDistance, 0, 10000);
    FIELD(castShadows);
    FIELD(receiveShadows);
}

void MeshRenderer::OnEnable() { Use<Stage>().Add(*this); }

void MeshRenderer::OnDisable() { Use<Stage>().Remove(*this); }

void MeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    // Checked before anything is added, so a failure leaves the list as it was.
    if (bones.size() > DrawList::maxBones) throw std::length_error("a skin has too many bones");
    const Mat4 matrix = GetObject().DrawnPose().Matrix();
    // Stores the new matrix and compares it with the one before. The first time there is none, so
    // the object counts as still.
    const bool moving = std::exchange(lastDrawn, matrix).value_or(matrix) != matrix;
    // Must be read before SubmitBones makes the list longer.
    const size_t firstBone = list.bones.size();
    const Bounds skinBounds = SubmitBones(list, bones);
    for (const Model::Piece& piece : model->pieces) {
        if (piece.mesh->indices.empty()) continue;
        // The bones' matrices already lead from the mesh into the world, so a skinned piece gets
        // the identity and the box around the joints.
        const bool skinned = !bones.empty() && !piece.mesh->skin.empty();
        const Asset<Material>& look = material ? material : piece.material;
        list.items.push_back({.mesh = piece.mesh,
                              .material = look,
                              .matrix = skinned ? Mat4(1) : matrix,
                              .bounds = skinned ? skinBounds : Transformed(piece.mesh->bounds, matrix),
                              .tint = tint,
                              .layer = GetObject().Layer(),
                              .drawDistance = drawDistance,
                              .castsShadow = castShadows && look->blend == Blend::opaque && !look->decal,
                              .receivesShadow = receiveShadows,
                              .moving = moving,
                              .firstBone = firstBone,
                              .boneCount = skinned ? bones.size() : 0});
    }
}

}  // namespace brakvel
