#pragma once

#include "engine/landscape/Frontage.h"
#include "engine/landscape/Prop.h"
#include "engine/landscape/Site.h"

namespace brakvel {

/// Props at even steps, taken in turn.
struct Row : Frontage {
    void Describe(Fields& fields);
    void Build(Site& site) const;

    std::vector<Asset<Prop>> props;
    float every = 20;  ///< metres; stretched a little, to fill each line
    float offset = 0;  ///< metres behind the pavement's outer edge, or behind the line
    float turn = 0;    ///< degrees
    float chance = 1;
    bool joined = false;  ///< pieces as long as `every` in x, which meet end to end: a fence
    bool last = false;    ///< only the last of each line: a signal before a junction
};

/// Props strewn over the free, dry ground of a region.
struct Scatter {
    void Describe(Fields& fields);
    void Build(Site& site) const;

    std::vector<Asset<Prop>> props;
    Region in;
    float spacing = 15;   ///< metres between them, on average
    float groves = 0;     ///< 0 spreads them evenly; towards 1 they gather, and leave more and more bare
    float roadGap = 3;    ///< metres that they keep from a pavement
    float steepest = 30;  ///< degrees
    float above = -infinity, below = infinity;
};

/// One prop at each of some places.
struct Placing {
    void Describe(Fields& fields);
    void Build(Site& site) const;

    Asset<Prop> prop;
    std::vector<Vec3> at;    ///< x, z and yaw
    std::optional<float> y;  ///< without one they stand on the ground
    float scale = 1;
};

}  // namespace brakvel
