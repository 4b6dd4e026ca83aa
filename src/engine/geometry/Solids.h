#pragma once

#include <span>
#include <vector>

#include "engine/geometry/Solid.h"

/// The basic solids. Those with an axis lie along z, until `Solid::LayAlong` turns them.
namespace brakvel::Solids {

/// Centred. `taper` scales the top's x and z.
Solid Box(const Vec3& size, float bevel = 0, const Vec2& taper = Vec2{1});

/// Turns an outline of (radius, z) about z, through `arc` degrees from +x towards +y.
Solid Lathe(std::span<const Vec2> outline, int sides, const Vec2& arc = {0, 360});

/// An outline of (x, y), which may be concave, given a centred depth.
Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);

/// A pipe through points of (x, y, z, radius).
Solid Tube(std::span<const Vec4> path, int sides, bool capped = true);

/// The smallest convex solid around the points; empty when they lie in one plane.
Solid Hull(std::span<const Vec3> points);

}  // namespace brakvel::Solids
