#pragma once

#include <vector>

#include "engine/core/Plan.h"

namespace brakvel {

/// A place on a track.
struct Station {
    Vec3 position{0};
    Vec2 direction{0, 1};
    float along = 0;  ///< metres from the start, in plan

    /// So many metres to the right, and up.
    Vec3 Aside(float offset, float lift = 0) const { return position + AtHeight(RightOf(direction) * offset, lift); }
    Station Reversed() const { return {position, -direction, along}; }
};

/// A line over the map. A closed one ends on the station where it began.
struct Polyline {
    /// Straights between the corners, which are rounded to a radius of `bend` or to as much as there is room for.
    /// No station is more than `step` metres from the next.
    static Polyline Through(const std::vector<Vec2>& corners, float bend, bool closed, float step);

    float Length() const { return stations.back().along; }
    /// Wraps round a closed track, and runs straight on beyond the ends of an open one.
    Station At(float along) const;
    /// The stretch between two distances, as an open track.
    Polyline Between(float from, float to) const;
    /// The parallel line so many metres to the right.
    Polyline Shifted(float offset) const;
    Polyline Reversed() const;
    /// The distance along it at which it comes nearest to the point.
    float Nearest(const Vec2& point) const;
    /// Drops the stations that lie on a straight between their neighbours, up to a gap of `step` metres.
    void Thin(float step);

    std::vector<Station> stations;
    bool closed = false;
};

}  // namespace brakvel
