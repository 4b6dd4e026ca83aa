/*
 * Hands the MeshRenderer the whole model or the chosen sections, together with the skeleton's
 * objects that move it.
 */
#include "engine/animation/Skin.h"

#include "engine/render/MeshRenderer.h"

namespace brakvel {

BRAKVEL_COMPONENT(Skin);

void Skin::Describe(Fields& fields) {
    REQUIRED(model);
    REQUIRED(skeleton);
    FIELD(sections);
}

void Skin::Validate(const Json& data) {
    if (!GetObject().Get<MeshRenderer>()) data.Fail("a Skin needs a MeshRenderer beside it");
}

void Skin::OnCreate() {
    MeshRenderer& renderer = *GetObject().Get<MeshRenderer>();
    renderer.model = sections.empty() ? model->model : model->Sections(sections);
    for (const SkinnedModel::Bone& bone : model->bones) {
        Object* object = skeleton->FindBelow(bone.name);
        if (!object) throw ContentError(skeleton->Path() + " has no bone \"" + bone.name + "\"");
        // Pushed in the order of the model's bones, because skin weights refer to bones by index.
        // The inverse takes a vertex from the model's space into that of the bone at rest.
        renderer.bones.push_back({object, glm::inverse(bone.rest.Matrix())});
    }
}

}  // namespace brakvel
