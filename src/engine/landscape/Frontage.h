#pragma once

#include <optional>
#include <vector>

#include "engine/landscape/Polyline.h"
#include "engine/landscape/Region.h"

namespace brakvel {

class Landscape;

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

}  // namespace brakvel
