/*
 * Makes lines out of stations, each with a position, a direction and a distance along, and cuts,
 * shifts, reverses and thins them. Distances are measured in plan, so a change of height leaves
 * them valid, while moving stations sideways calls for Measure again. A closed line from Through
 * ends with a station at the place of its first, and the other methods count on that.
 */
#include "engine/landscape/Polyline.h"

#include "engine/core/Json.h"
#include "engine/core/Spline.h"

namespace brakvel {

namespace {

void Measure(std::vector<Station>& stations) {
    stations.front().along = 0;
    for (size_t index = 1; index < stations.size(); ++index)
        stations[index].along =
            stations[index - 1].along + Length(InPlan(stations[index].position - stations[index - 1].position));
}

// A direction is the mean of the legs before and after; at the ends of an open line the only leg
// counts twice. On a closed line the first and last stations both use the last leg and the first
// one, so the direction does not jump at the seam.
void Aim(std::vector<Station>& stations, bool closed) {
    const size_t last = stations.size() - 1;
    const auto leg = [&](size_t from) {
        return Normalized(InPlan(stations[from + 1].position - stations[from].position));
    };
    for (size_t index = 0; index <= last; ++index) {
        const Vec2 before = leg(index > 0 ? index - 1 : closed ? last - 1 : 0);
        const Vec2 after = leg(index < last ? index : closed ? 0 : last - 1);
        stations[index].direction = Normalized(before + after);
    }
}

}  // namespace

Polyline Polyline::Through(const std::vector<Vec2>& corners, float bend, bool closed, float step) {
    Polyline track{.stations = {}, .closed = closed};
    std::vector<Vec3> level;
    for (const Vec2& corner : corners) level.push_back(AtHeight(corner, 0));
    const Spline spline = Spline::Rounded(level, bend, closed);
    if (spline.Length() <= 0) throw ContentError("a line needs two points that lie apart");
    // Rounded up, so no piece is longer than the step: 45 metres at 2 give 23 pieces and 24
    // stations. The length check above keeps this from being zero, by which the loop would divide.
    const int pieces = static_cast<int>(std::ceil(spline.Length() / step));
    for (int piece = 0; piece <= pieces; ++piece)
        track.stations.push_back({spline.EvaluatePosition(static_cast<float>(piece) / pieces)});
    Measure(track.stations);
    Aim(track.stations, closed);
    return track;
}

Station Polyline::At(float along) const {
    // A closed line wraps round: on a length of 100, both 110 and 10 mean 10, and -10 means 90.
    const float within = closed ? along - std::floor(along / Length()) * Length() : Clamp(along, 0, Length());
    // The search leaves out the first station and falls back on the last, so there is a station on
    // both sides of the place. This needs at least two stations.
    const auto next = std::lower_bound(stations.begin() + 1, stations.end() - 1, within,
                                       [](const Station& station, float value) { return station.along < value; });
    const Station& before = *(next - 1);
    const float share = InverseLerp(before.along, next->along, within);
    const Vec2 direction = Normalized(Lerp(before.direction, next->direction, share));
    // Past the ends of an open line the place runs straight on, by 5 metres for 105 on a length of
    // 100.
    const Vec3 overrun = AtHeight(direction * (closed ? 0 : along - within), 0);
    return {Lerp(before.position, next->position, share) + overrun, direction, along};
}

Polyline Polyline::Between(float from, float to) const {
    constexpr float shortestPiece = 0.3f;  // metres
    Polyline stretch{.stations = {At(from)}};
    // A second lap lets a stretch cross the seam: from 90 to 120 on a length of 100 it finds the
    // stations between 100 and 120.
    for (int lap = 0; lap < (closed ? 2 : 1); ++lap)
        for (const Station& station : stations) {
            const float along = station.along + lap * Length();
            if (along > stretch.stations.back().along + shortestPiece && along < to - shortestPiece)
                stretch.stations.push_back({station.position, station.direction, along});
        }
    stretch.stations.push_back(At(to));
    // Until here the stations kept the old line's distances, for the comparisons above; now they
    // start at 0.
    Measure(stretch.stations);
    return stretch;
}

Polyline Polyline::Shifted(float offset) const {
    Polyline shifted = *this;
    for (Station& station : shifted.stations) station.position = station.Aside(offset);
    Measure(shifted.stations);
    return shifted;
}

Polyline Polyline::Reversed() const {
    Polyline reversed = *this;
    std::ranges::reverse(reversed.stations);
    for (Station& station : reversed.stations) station = station.Reversed();
    Measure(reversed.stations);
    return reversed;
}

// Returns the distance along the line, not the distance to it. Of equally near places the first
// wins.
float Polyline::Nearest(const Vec2& point) const {
    float least = infinity, along = 0;
    for (size_t index = 1; index < stations.size(); ++index) {
        const Station &a = stations[index - 1], &b = stations[index];
        const float share = NearestShare(InPlan(a.position), InPlan(b.position), point);
        const float distance = brakvel::Length(point - InPlan(Lerp(a.position, b.position, share)));
        if (distance >= least) continue;
        least = distance;
        along = Lerp(a.along, b.along, share);
    }
    return along;
}

void Polyline::Thin(float step) {
    constexpr float tolerance = 0.002f;  // metres
    std::vector<Station> kept{stations.front()};
    for (size_t index = 1; index + 1 < stations.size(); ++index) {
        const Station &from = kept.back(), &here = stations[index], &next = stations[index + 1];
        const Vec3 onChord = Lerp(from.position, next.position, InverseLerp(from.along, next.along, here.along));
        // A station stays if the piece without it would exceed the step, or would miss it by more
        // than the tolerance, height included. The push must come last, since it may move the
        // station that `from` refers to.
        if (next.along - from.along > step || Distance(onChord, here.position) > tolerance) kept.push_back(here);
    }
    kept.push_back(stations.back());
    stations = std::move(kept);
}

}  // namespace brakvel
