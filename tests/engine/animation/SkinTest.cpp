/*
 * Checks skinning by bending one knee of a thin pair of legs and working out on the CPU where each
 * vertex ends up. Only the right leg is described, and the left comes from mirroring, so bending
 * the left shin tests both the weights and the mirrored bones.
 */
#include "engine/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// Where the bones have taken a vertex.
Vec3 Skinned(const MeshRenderer& renderer, const Mesh& mesh, size_t vertex) {
    const auto carried = [&](uint8_t bone) {
        // The stored matrix takes the vertex from the mesh into the bone's own space, and the
        // bone's present pose takes it out again.
        const auto& [object, fromMesh] = renderer.bones.at(bone);
        return Vec3{object->WorldPose().Matrix() * fromMesh * Vec4{mesh.vertices[vertex].position, 1}};
    };
    const SkinWeight& weight = mesh.skin.at(vertex);
    return Lerp(carried(weight.bones[0]), carried(weight.bones[1]), weight.blend);
}

TEST(Skin, BendsAtAJointAndMirrorsOntoTheOtherSidesBones) {
    TestWorld test;
    Object& body = test.Make(R"({
      "extends": "templates/riders/skeleton",
      "MeshRenderer": {},
      "Skin": { "skeleton": ".", "model": { "skeleton": "templates/riders/skeleton", "sections": { "legs": {
        "bones": ["RightThigh", "RightShin"], "mirrorBones": ["LeftThigh", "LeftShin"],
        "recipe": { "tube": [[0.095, 0.91, 0], [0.095, 0.49, 0], [0.095, 0.09, 0]], "radius": 0.001 }
      } } } }
    })");
    body.FindBelow("LeftShin")->SetLocalRotation(Euler(90, 0, 0));

    const MeshRenderer& renderer = *body.Get<MeshRenderer>();
    const Mesh& mesh = *renderer.model->pieces.at(0).mesh;
    int moved = 0;
    for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        const Vec3 rest = mesh.vertices[vertex].position;
        const bool isLeftAnkle = rest.x < 0 && rest.y < 0.1f;
        moved += isLeftAnkle;
        // The ankle hangs 0.4 below the knee at 0.49, so a quarter turn puts it 0.4 behind at knee
        // height. The tolerance leaves room for the tube's radius of 0.001.
        EXPECT_LT(Distance(Skinned(renderer, mesh, vertex), isLeftAnkle ? Vec3{-0.095f, 0.49f, -0.4f} : rest), 0.003f);
    }
    // Without left ankle vertices the loop would pass and prove nothing about the bend.
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace brakvel
