#pragma once

#include <vector>

#include "engine/core/Plan.h"
#include "engine/scene/Fields.h"

namespace brakvel {

/// A piece of the plan: everything within `radius` of a point, a line or a polygon.
/// In content: `[x0, z0, x1, z1]` for a rectangle, or a record with `at`, `area`, `line` or `outline`, and `radius`,
/// `wobble` and `outside`.
struct Region {
    static Region Circle(const Vec2& center, float radius) { return {.points = {center}, .radius = radius}; }
    static Region Rectangle(const Vec2& center, const Vec2& size, float yaw = 0);

    /// Metres to its border: negative inside.
    float DistanceTo(const Vec2& point) const;
    bool Holds(const Vec2& point) const { return DistanceTo(point) <= 0; }
    /// The corners of a box around it.
    Vec2 Lowest() const;
    Vec2 Highest() const;

    std::vector<Vec2> points;
    bool filled = false;  ///< the points enclose a polygon
    float radius = 0;
    float wobble = 0;      ///< metres by which noise moves the border
    bool outside = false;  ///< it is everything but the shape
};

void ReadValue(Region& region, const Json& data, Loader& loader);
Json WriteValue(const Region& region);

}  // namespace brakvel
