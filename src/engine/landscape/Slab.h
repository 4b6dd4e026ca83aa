#pragma once

#include <optional>

#include "engine/landscape/Region.h"

namespace brakvel {

class SceneryBuilder;

/// A level, tiled rectangle: a square, a yard, a quay or a pier.
struct Slab {
    void Describe(Fields& fields);
    Region Footprint() const { return Region::Rectangle(Center(), Size()); }
    Vec2 Center() const { return Vec2(area[0] + area[2], area[1] + area[3]) / 2.f; }
    Vec2 Size() const { return {area[2] - area[0], area[3] - area[1]}; }
    void Build(SceneryBuilder& builder) const;

    Vec4 area{0};              ///< x0, z0, x1, z1
    std::optional<float> top;  ///< without one it lies as high as a pavement on the land at its middle
    float depth = 0.4f;        ///< how far its sides go down
    float bevel = 2;           ///< and how far out, so that a bike rolls on; 0 for a wall
    Vec2 tile{1000};
    Color color;
    std::optional<Color> tileColor, sideColor;
};

}  // namespace brakvel
