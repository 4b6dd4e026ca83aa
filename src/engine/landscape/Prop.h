#pragma once

#include <vector>

#include "engine/landscape/SceneryBuilder.h"
#include "engine/scene/Fields.h"

namespace brakvel {

class Random;

/// A fixed thing that is stood on the ground many times: its foot is at the origin and its front is +z.
struct Prop {
    void Describe(Fields& fields);
    /// At a size and in a tint of its own.
    void Build(SceneryBuilder& builder, Pose pose, Random& random) const;

    Asset<Model> model;
    Reach reach = Reach::distant;
    Hit hit = Hit::wall;
    Asset<Model> hull;  ///< what is hit, when that is less than the model: a tree's trunk
    float room = 1;     ///< the radius of the ground that it takes, metres; 0 for what spans a road
    Vec2 sizes{1};      ///< the least and the greatest scale
    std::vector<Color> tints{white};
};

}  // namespace brakvel
