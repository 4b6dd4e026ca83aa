/*
 * Makes a track, a row of stations with position, direction and distance along it, from a few
 * corner points, and answers questions about it. Through rounds the corners, fills the legs with
 * stations, then has Measure set the distances and Aim the directions. At turns a distance into a
 * station and Nearest turns a point into a distance; both rely on distances that rise from station
 * to station. Methods that build changed positions or a new stretch therefore measure again.
 */
#include "engine/landscape/Track.h"

namespace brakvel {

namespace {

constexpr float arcStep = 7;       // degrees that a bend turns from one station to the next, at most
constexpr float samePlace = 0.05f;  // metres

/// The arc that replaces a corner, reaching no further than `room` along either leg.
void AppendBend(std::vector<Vec2>& line, const Vec2& corner, const Vec2& in, const Vec2& out, float bend, float room,
                float step) {
    // Wrapped, so that going from a yaw of 170 to -170 counts as a turn of 20 degrees and not of
    // -340.
    const float turn = WrapAngle(YawOf(out) - YawOf(in));
    const float halfTangent = std::tan(Radians(std::abs(turn)) / 2);
    // An arc of radius `bend` touches the legs bend * tan(turn / 2) away from the corner. For a
    // right angle and a bend of 20 that is 20; with room for only 12, the radius shrinks to 12 as
    // well.
    const float reach = std::min(bend * halfTangent, room);
    // Also keeps a straight run, whose halfTangent is 0, from reaching the division below.
    if (reach < samePlace) return line.push_back(corner);

    const float radius = Sign(turn) * reach / halfTangent;
    const Vec2 center = corner - in * reach + RightOf(in) * radius;
    // Enough pieces for both limits. A right angle of radius 20 with a step of 5 needs 90 / 7, so
    // 13, for the angle and 31.4 / 5, so 7, for the length; it gets 13. Turn and radius share
    // their sign, so the length is positive.
    const int pieces = static_cast<int>(std::ceil(std::max(std::abs(turn) / arcStep, Radians(turn) * radius / step)));
    for (int piece = 0; piece <= pieces; ++piece)
        line.push_back(center - RightOf(HeadingOf(YawOf(in) + turn * piece / pieces)) * radius);
}

std::vector<Vec2> Rounded(const std::vector<Vec2>& corners, float bend, bool closed, float step) {
    const size_t count = corners.size();
    std::vector<Vec2> line;
    for (size_t index = 0; index < count; ++index) {
        if (!closed && (index == 0 || index + 1 == count)) {
            line.push_back(corners[index]);
            continue;
        }
        const Vec2 in = corners[index] - corners[(index + count - 1) % count];
        const Vec2 out = corners[(index + 1) % count] - corners[index];
        // Two bends share the leg between them; an end leaves its whole leg to one.
        const float roomBefore = Length(in) / (!closed && index == 1 ? 1 : 2);
        const float roomAfter = Length(out) / (!closed && index + 2 == count ? 1 : 2);
        AppendBend(line, corners[index], Normalized(in), Normalized(out), bend, std::min(roomBefore, roomAfter), step);
    }
    // A closed line ends on its first point again; Aim counts on this. There must be at least one
    // corner.
    if (closed) line.push_back(line.front());
    return line;
}

void Measure(std::vector<Station>& stations) {
    // Distances are measured in plan, so climbs do not lengthen a track.
    stations.front().along = 0;
    for (size_t index = 1; index < stations.size(); ++index)
        stations[index].along =
            stations[index - 1].along + Length(InPlan(stations[index].position - stations[index - 1].position));
}

void Aim(std::vector<Station>& stations, bool closed) {
    const size_t last = stations.size() - 1;
    const auto leg = [&](size_t from) { return Normalized(InPlan(stations[from + 1].position - stations[from].position)); };
    for (size_t index = 0; index <= last; ++index) {
        // The first and last stations of a closed track are the same place, so both average the
        // last leg and the first and the seam shows no kink. The ends of an open track have just
        // one leg to follow.
        const Vec2 before = leg(index > 0 ? index - 1 : closed ? last - 1 : 0);
        const Vec2 after = leg(index < last ? index : closed ? 0 : last - 1);
        stations[index].direction = Normalized(before + after);
    }
}

}  // namespace

Track Track::Through(const std::vector<Vec2>& corners, float bend, bool closed, float step) {
    Track track{.stations = {}, .closed = closed};
    const std::vector<Vec2> line = Rounded(corners, bend, closed, step);
    track.stations.push_back({AtHeight(line.front(), 0)});
    for (const Vec2& to : line) {
        const Vec2 from = InPlan(track.stations.back().position);
        // Points within samePlace of the last station add none, which also skips the line's first
        // point, already there. The allowance avoids a sliver too: 10.02 metres at a step of 5
        // make 2 pieces, not 3.
        const int pieces = static_cast<int>(std::ceil((brakvel::Length(to - from) - samePlace) / step));
        for (int piece = 1; piece <= pieces; ++piece)
            track.stations.push_back({AtHeight(Lerp(from, to, static_cast<float>(piece) / pieces), 0)});
    }
    // Aim and At need two stations, even when all corners coincide.
    if (track.stations.size() < 2) track.stations.push_back({track.stations.front().Aside(samePlace)});
    Measure(track.stations);
    Aim(track.stations, closed);
    return track;
}

Station Track::At(float along) const {
    // On a closed track of length 100, -30 becomes 70 and 250 becomes 50.
    const float within = closed ? along - std::floor(along / Length()) * Length() : Clamp(along, 0, Length());
    // The search leaves out the first and the last station, so `next` always has one before it and
    // is never the end.
    const auto next = std::lower_bound(stations.begin() + 1, stations.end() - 1, within,
                                       [](const Station& station, float value) { return station.along < value; });
    const Station& before = *(next - 1);
    const float share = InverseLerp(before.along, next->along, within);
    const Vec2 direction = Normalized(Lerp(before.direction, next->direction, share));
    // Past the ends an open track goes on straight and level. The station returned keeps the
    // distance asked for, unwrapped, which Between needs.
    const Vec3 overrun = AtHeight(direction * (closed ? 0 : along - within), 0);
    return {Lerp(before.position, next->position, share) + overrun, direction, along};
}

Track Track::Between(float from, float to) const {
    constexpr float shortestPiece = 0.3f;  // metres
    Track stretch{.stations = {At(from)}};
    // The second lap carries a stretch across the seam: on a closed track of length 100, one from
    // 90 to 120 takes stations near 90 to 100 first, then those at 0 to 20 as 100 to 120.
    for (int lap = 0; lap < (closed ? 2 : 1); ++lap)
        for (const Station& station : stations) {
            const float along = station.along + lap * Length();
            if (along > stretch.stations.back().along + shortestPiece && along < to - shortestPiece)
                stretch.stations.push_back({station.position, station.direction, along});
        }
    stretch.stations.push_back(At(to));
    // Distances restart from 0 here, after the loop that compares them on the old scale.
    Measure(stretch.stations);
    return stretch;
}

Track Track::Shifted(float offset) const {
    Track shifted = *this;
    for (Station& station : shifted.stations) station.position = station.Aside(offset);
    // The inside of a bend is shorter: a right angle of radius 20 shifted 5 inwards shrinks from
    // 31.4 to 23.6 metres.
    Measure(shifted.stations);
    return shifted;
}

float Track::Nearest(const Vec2& point) const {
    float least = infinity, along = 0;
    for (size_t index = 1; index < stations.size(); ++index) {
        const Station &a = stations[index - 1], &b = stations[index];
        const float share = NearestShare(InPlan(a.position), InPlan(b.position), point);
        const float distance = brakvel::Length(point - InPlan(Lerp(a.position, b.position, share)));
        // The first of equals wins, so at the seam of a closed track the answer is 0, not its
        // length.
        if (distance >= least) continue;
        least = distance;
        along = Lerp(a.along, b.along, share);
    }
    return along;
}

void Track::Thin(float step) {
    constexpr float tolerance = 0.002f;  // metres
    std::vector<Station> kept{stations.front()};
    for (size_t index = 1; index + 1 < stations.size(); ++index) {
        const Station &from = kept.back(), &here = stations[index], &next = stations[index + 1];
        const Vec3 onChord = Lerp(from.position, next.position, InverseLerp(from.along, next.along, here.along));
        // A station goes if the gap without it is within `step` and it lies on the chord, heights
        // included. With stations every 4 metres on a straight and a step of 10, the one at 4 goes
        // and the one at 8 stays. The push comes last because it may move what `from` refers to.
        if (next.along - from.along > step || Distance(onChord, here.position) > tolerance) kept.push_back(here);
    }
    kept.push_back(stations.back());
    stations = std::move(kept);
}

}  // namespace brakvel
