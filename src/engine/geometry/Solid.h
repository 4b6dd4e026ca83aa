#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Axis.h"
#include "engine/core/Math.h"

namespace brakvel {

/// A loop of points, anticlockwise when it is drawn with x right and y up and the next ring lies towards +z.
using Ring = std::vector<Vec3>;

/// Corners and the faces between them, without normals or colours yet.
struct Solid {
    struct Face {
        std::array<uint32_t, 4> corners;  ///< a triangle repeats a corner
        int band = 0;                     ///< which stretch between two rings it lies in
    };

    /// The surface over rings of equal size. `closedRings` joins each ring's last point to its first.
    static Solid Skin(std::span<const Ring> rings, bool closedRings = true);

    uint32_t AddPoint(const Vec3& point);
    /// Fills a flat loop, which may be concave. It faces the side from which the loop is anticlockwise.
    void AddCap(const Ring& loop, bool reversed = false, int band = 0);
    /// Closes both ends of a skin.
    void AddEndCaps(std::span<const Ring> rings);
    void TurnInsideOut();
    /// Swaps z with that axis: along x, what was drawn in x and y becomes a side view; along y, a plan.
    void LayAlong(Axis axis);

    std::vector<Vec3> points;
    std::vector<Face> faces;
};

/// Points out of the loop's front, and is twice as long as its area is large.
Vec3 AreaNormal(std::span<const Vec3> loop);

}  // namespace brakvel
