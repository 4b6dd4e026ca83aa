#pragma once

#include <optional>
#include <vector>

#include "engine/landscape/House.h"
#include "engine/landscape/Polyline.h"
#include "engine/landscape/Prop.h"
#include "engine/landscape/Region.h"

/// The ways in which scenery is spread over a landscape.
namespace brakvel {

class Landscape;

/// What the layouts of one piece of scenery share while it is built.
struct Site {
    Landscape& land;
    SceneryBuilder& builder;
    Random& random;
    float lights;  ///< the share of windows that are lit
};

/// Where things line up: on both sides of every road `in` a region, or on the right of a line of their own.
/// They face the road or the line.
struct Frontage {
    void Describe(Fields& fields);
    /// Each has the things on its right.
    std::vector<Polyline> Lines(const Landscape& land) const;
    bool Admits(const Vec2& point) const { return !in || in->Holds(point); }

    std::optional<Region> in;
    std::vector<Vec2> along;
    float bend = 0;
    bool closed = false;
};

/// Houses shoulder to shoulder, wherever a lot is free. Along a grid's streets they make up its blocks.
struct Houses : Frontage {
    void Describe(Fields& fields);
    void Build(Site& site) const;

    std::vector<Asset<HouseStyle>> styles;
};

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
