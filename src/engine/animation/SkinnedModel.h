#pragma once

#include <map>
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
    /// The named sections alone, on the same bones. Throws ContentError for a name that it lacks.
    Asset<Model> Sections(const std::vector<std::string>& names) const;

    Asset<Model> model;  ///< every section
    std::vector<Bone> bones;
    std::map<std::string, Asset<Model>, std::less<>> sections;  ///< each by itself

private:
    mutable std::map<std::vector<std::string>, Asset<Model>> chosen;
};

}  // namespace brakvel
