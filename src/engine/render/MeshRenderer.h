#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Stage.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Shows a model at its object. Large meshes are culled cluster by cluster, so one may span a whole district.
class MeshRenderer : public Component, public Drawable {
public:
    struct Bone {
        Handle<Object> object;
        Mat4 fromMesh{1};  ///< from the mesh's space into the bone's, in the pose that the mesh was made in
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    Asset<Model> model;
    Asset<Material> material;    ///< in place of the model's own, when set
    Color tint = white;          ///< times the materials' colours, for this object alone
    float drawDistance = 10000;  ///< metres from the camera
    bool castShadows = true;
    bool receiveShadows = true;
    std::vector<Bone> bones;  ///< they carry the model's skinned meshes, wherever the object itself is

private:
    std::optional<Mat4> lastDrawn;
};

}  // namespace brakvel
