#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace brakvel {

/// A model made around a skeleton at rest, each vertex tied to two of its bones; docs/riders.md gives the format.
struct SkinnedModel {
    struct Bone {
        std::string name;
        Pose rest;  ///< in the model's space
    };

    static Asset<SkinnedModel> Load(const Json& data, Resources& resources);

    Asset<Model> model;
    std::vector<Bone> bones;
};

}  // namespace brakvel
