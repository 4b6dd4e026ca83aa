#pragma once

#include "engine/animation/SkinnedModel.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Gives the MeshRenderer beside it a model that bends with a skeleton.
class Skin : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;

    Asset<SkinnedModel> model;
    Handle<Object> skeleton;            ///< the model's bones are found below it by name
    std::vector<std::string> sections;  ///< the model's sections that it shows; all, when none are named
};

}  // namespace brakvel
