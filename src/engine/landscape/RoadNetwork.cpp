/*
 * Turns road plans into stretches between junctions, and answers which road is nearest to a point.
 * The order matters: all routes are cut at their crossings, then split into legs, then the
 * headings at each junction are gathered, because a leg's setback depends on the other arms there.
 * Heights, thinning and arms follow, and last the index that Near reads. Legs point into the list
 * of routes, which must not grow once they exist. A junction's number is its position in
 * `centers`, `headings` and `junctions` alike.
 */
#include "engine/landscape/RoadNetwork.h"

#include <optional>

#include "engine/core/Format.h"

namespace brakvel {

namespace {

constexpr float stationStep = 3;    // metres
constexpr float longestStep = 15;   // on a level straight
constexpr float endReach = 10;      // an end this near to another road joins it
constexpr float shortestStub = 25;  // less than this beyond a road's last junction is only an overshoot
constexpr float junctionMerge = 8;  // crossings this close are one junction
constexpr float cornerRoom = 1.5f;  // the radius left to the outer edge of a verge at a corner
constexpr float levellingRun = 30;  // over this a road eases from a level junction into the land's slope
constexpr float cellSize = 32;

struct Cut {
    float along;
    size_t junction;
};

struct Route {
    Polyline track;
    Asset<RoadStyle> style;
    std::vector<Cut> cuts = {};
};

/// A route from one cut to the next; without a junction it is a dead end.
struct Leg {
    const Route* route;
    // Distances along the route's track. On a closed one `to` may lie beyond its length, which
    // Polyline::At wraps.
    float from, to;
    std::optional<size_t> start = {}, end = {};
};

struct Heading {
    Vec2 direction;
    float reach;  ///< to the outer edge of the verge
};

/// How far along the first line, in lengths of it, the second crosses; nothing when they miss.
std::optional<float> Crossing(const Station& a, const Station& b, const Station& c, const Station& d) {
    constexpr float slack = 1e-3f;
    const Vec2 first = InPlan(b.position - a.position), second = InPlan(d.position - c.position);
    const Vec2 between = InPlan(c.position - a.position);
    const float wedge = Wedge(first, second);
    // Parallel lines have no single crossing, and would divide by zero below.
    if (std::abs(wedge) < slack) return {};
    // With a line from (0, 0) to (10, 0) and one from (4, -5) to (4, 5), the crossing is at 0.4 of
    // the first and 0.5 of the second. The slack lets lines that just touch at an end count as
    // well.
    const float onFirst = Wedge(between, second) / wedge, onSecond = Wedge(between, first) / wedge;
    if (std::min(onFirst, onSecond) < -slack || std::max(onFirst, onSecond) > 1 + slack) return {};
    return onFirst;
}

// A centre stays where its first crossing was found; later ones within 8 m take its number without
// moving it, so numbers already handed out remain valid.
size_t JunctionAt(std::vector<Vec2>& centers, const Vec2& point) {
    for (size_t index = 0; index < centers.size(); ++index)
        if (Length(centers[index] - point) < junctionMerge) return index;
    centers.push_back(point);
    return centers.size() - 1;
}

// A route is cut once for each junction, however many of its crossings were merged into it. The
// cut is where the route comes nearest to the centre, since a merged crossing may be some metres
// away from it.
void AddCut(Route& route, size_t junction, const Vec2& center) {
    if (std::ranges::find(route.cuts, junction, &Cut::junction) != route.cuts.end()) return;
    route.cuts.push_back({route.track.Nearest(center), junction});
}

void CutAtCrossings(Route& first, Route& second, std::vector<Vec2>& centers) {
    const auto &ours = first.track.stations, &theirs = second.track.stations;
    for (size_t i = 1; i < ours.size(); ++i)
        for (size_t k = 1; k < theirs.size(); ++k) {
            const std::optional<float> share = Crossing(ours[i - 1], ours[i], theirs[k - 1], theirs[k]);
            if (!share) continue;
            const size_t junction = JunctionAt(centers, InPlan(Lerp(ours[i - 1].position, ours[i].position, *share)));
            AddCut(first, junction, centers[junction]);
            AddCut(second, junction, centers[junction]);
        }
}

Route RouteOf(const RoadPlan& plan) {
    Polyline track = Polyline::Through(plan.points, plan.bend, plan.closed, stationStep);
    // An open route is made 10 m longer at both ends, so that one that stops just short of another
    // road still crosses it. AppendLegs takes the extra length off again where an end stays free.
    if (!plan.closed) track = track.Between(-endReach, track.Length() + endReach);
    return {track, plan.style};
}

void AppendLegs(std::vector<Leg>& legs, Route& route) {
    std::vector<Cut>& cuts = route.cuts;
    // Each leg runs from one cut to the next, so they must be in order along the track.
    std::ranges::sort(cuts, {}, &Cut::along);
    const float length = route.track.Length();
    const float overrun = route.track.closed ? 0 : endReach;
    if (cuts.empty()) return legs.push_back({&route, overrun, length - overrun});

    for (size_t index = 1; index < cuts.size(); ++index)
        legs.push_back(
            {&route, cuts[index - 1].along, cuts[index].along, cuts[index - 1].junction, cuts[index].junction});
    const Cut &first = cuts.front(), &last = cuts.back();
    if (route.track.closed)
        return legs.push_back({&route, last.along, first.along + length, last.junction, first.junction});
    // Distances include the 10 m that were added, so a dead end needs more than 15 m of planned
    // road. With a first cut at 40 the leg runs from 10 to 40; with one at 20 it is dropped.
    if (first.along > shortestStub) legs.push_back({&route, overrun, first.along, {}, first.junction});
    if (length - last.along > shortestStub) legs.push_back({&route, last.along, length - overrun, last.junction});
}

Heading HeadingFrom(const Leg& leg, bool atStart) {
    const Vec2 direction = leg.route->track.At(atStart ? leg.from : leg.to).direction;
    // Headings point away from the junction at either end of a leg, so that those of different
    // legs can be compared.
    return {atStart ? direction : -direction, leg.route->style->Reach() + RoadStyle::vergeWidth};
}

/// How far from a junction's centre an arm is clear of all the others.
float Setback(const Heading& arm, const std::vector<Heading>& all) {
    constexpr float leastSine = 0.3f;  // below this it is the arm itself, or its way straight on
    float setback = 0;
    for (const Heading& other : all) {
        const float sine = std::abs(Wedge(arm.direction, other.direction));
        const float cosine = std::max(glm::dot(arm.direction, other.direction), 0.f);
        // At a right angle an arm stands back by the other's reach: 8 + 1.5 = 9.5 m in all for a
        // reach of 8. At 60 degrees, with both reaches 8, it is (8 + 4) / 0.866 + 1.5 = 15.4 m.
        // Beyond a right angle the cosine is held at 0, so the arm's own reach no longer adds to
        // it.
        if (sine > leastSine) setback = std::max(setback, (other.reach + arm.reach * cosine) / sine);
    }
    return setback + cornerRoom;
}

/// Follows the land, averaged over `smoothing` metres either way.
void LayOnLand(Polyline& track, const Polyline& route, float from, float smoothing,
               const std::function<float(const Vec2&)>& heightAt) {
    // The weights add up to 16. With a smoothing of 20 the taps are at -20, -10, 0, 10 and 20 m.
    // They are taken on the whole route rather than the cut track, so that those beyond its ends
    // still follow the road.
    constexpr std::array weights{1.f, 4.f, 6.f, 4.f, 1.f};
    for (Station& station : track.stations) {
        station.position.y = 0;
        for (int tap = -2; tap <= 2; ++tap)
            station.position.y +=
                weights[tap + 2] / 16 * heightAt(InPlan(route.At(from + station.along + tap * smoothing / 2).position));
    }
}

void EaseIntoJunctions(Polyline& track, std::optional<float> startHeight, std::optional<float> endHeight) {
    const float length = track.Length();
    // With one junction both heights are its own, so the level is constant. With none, freedom is
    // 1 throughout and the level has no effect.
    const float first = startHeight.value_or(endHeight.value_or(0)), last = endHeight.value_or(first);
    for (Station& station : track.stations) {
        // Freedom is 0 at a junction and reaches 1 after 30 m, so a mouth gets exactly the
        // junction's height and the open road keeps the land's.
        const float freedom = (startHeight ? SmoothStep(station.along / levellingRun) : 1) *
                              (endHeight ? SmoothStep((length - station.along) / levellingRun) : 1);
        // The level changes from one junction's height to the other's around the middle: from 20
        // to 80 m on a track of 100, and over the full length on one of 40. Tracks are at least 1
        // m long here, so the run is not 0.
        const float run = std::min(levellingRun, length / 2);
        const float level = Lerp(first, last, SmoothStep((station.along - length / 2 + run) / (2 * run)));
        station.position.y = Lerp(level, station.position.y, freedom);
    }
}

}  // namespace

void RoadPlan::Describe(Fields& fields) {
    REQUIRED(style);
    REQUIRED(points);
    FIELD_IN(bend, 0, 1000);
    FIELD(closed);
}

void StreetGrid::Describe(Fields& fields) {
    REQUIRED(style);
    FIELD(ringStyle);
    REQUIRED(x);
    REQUIRED(z);
    FIELD_IN(bend, 0, 1000);
}

std::vector<RoadPlan> StreetGrid::Streets() const {
    const float west = x.front(), east = x.back(), south = z.front(), north = z.back();
    // The first and last coordinates make one closed ring, and the others streets across it. Those
    // streets end on the ring's own line; the extra length from RouteOf makes them cross it, and
    // what sticks out is too short to become a leg.
    std::vector<RoadPlan> streets{
        {ringStyle ? ringStyle : style, {{west, south}, {west, north}, {east, north}, {east, south}}, bend, true}};
    // Adding to the index, rather than subtracting from the size, avoids an unsigned wrap when the
    // list is empty.
    for (size_t index = 1; index + 1 < x.size(); ++index)
        streets.push_back({style, {{x[index], south}, {x[index], north}}});
    for (size_t index = 1; index + 1 < z.size(); ++index)
        streets.push_back({style, {{west, z[index]}, {east, z[index]}}});
    return streets;
}

RoadNetwork::RoadNetwork(const std::vector<RoadPlan>& plans, const std::function<float(const Vec2&)>& heightAt) {
    std::vector<Route> routes;
    for (const RoadPlan& plan : plans) routes.push_back(RouteOf(plan));
    std::vector<Vec2> centers;
    // Each pair is compared once and no route with itself, so a road that crosses its own line
    // gets no junction there.
    for (size_t first = 0; first < routes.size(); ++first)
        for (size_t second = 0; second < first; ++second) CutAtCrossings(routes[first], routes[second], centers);
    for (const Vec2& center : centers) junctions.push_back({AtHeight(center, heightAt(center)), {}});

    std::vector<Leg> legs;
    for (Route& route : routes) AppendLegs(legs, route);
    std::vector<std::vector<Heading>> headings(centers.size());
    for (const Leg& leg : legs) {
        if (leg.start) headings[*leg.start].push_back(HeadingFrom(leg, true));
        if (leg.end) headings[*leg.end].push_back(HeadingFrom(leg, false));
    }

    const auto heightOf = [&](std::optional<size_t> junction) {
        return junction ? std::optional(junctions[*junction].center.y) : std::nullopt;
    };
    for (const Leg& leg : legs) {
        const Asset<RoadStyle>& style = leg.route->style;
        const float from = leg.from + (leg.start ? Setback(HeadingFrom(leg, true), headings[*leg.start]) : 0);
        const float to = leg.to - (leg.end ? Setback(HeadingFrom(leg, false), headings[*leg.end]) : 0);
        // At least 1 m must remain between the setbacks. Junctions 18 m apart with 9.5 m taken at
        // each end leave -1 and are refused.
        if (to < from + 1) {
            const Vec3 place = leg.route->track.At(from).position;
            throw ContentError(Format("two junctions are too close together near ({:.0f}, {:.0f})", place.x, place.z));
        }
        Polyline track = leg.route->track.Between(from, to);
        // A ring stays closed only when nothing cuts it; the legs of a cut ring are open tracks.
        track.closed = leg.route->track.closed && !leg.start;
        LayOnLand(track, leg.route->track, from, style->smoothing, heightAt);
        EaseIntoJunctions(track, heightOf(leg.start), heightOf(leg.end));
        // Thinning comes after the heights are final, since a station on a straight in plan may
        // still carry a bend in the slope.
        track.Thin(longestStep);
        // Mouths point away from the junction, so the one at the track's end is reversed. They
        // must be copied before the track is moved into its stretch below.
        if (leg.start) junctions[*leg.start].arms.push_back({track.stations.front(), style});
        if (leg.end) junctions[*leg.end].arms.push_back({track.stations.back().Reversed(), style});
        stretches.push_back({std::move(track), style, leg.start.has_value(), leg.end.has_value()});
    }

    for (const auto& stretch : stretches)
        for (size_t index = 1; index < stretch.track.stations.size(); ++index)
            Index({stretch.track.stations[index - 1].position, stretch.track.stations[index].position,
                   stretch.style.get()});
    for (Junction& junction : junctions) {
        // The order by yaw makes neighbours in the list neighbours round the junction, as
        // BuildRoads needs to fill the corners between them.
        std::ranges::sort(junction.arms, {}, [](const Arm& arm) { return YawOf(arm.mouth.direction); });
        // Stretches stop at the mouths, so these spans to the centre are what lets Near find a
        // road inside a junction.
        for (const Arm& arm : junction.arms) Index({junction.center, arm.mouth.position, arm.style.get()});
    }
}

RoadNetwork::Cell RoadNetwork::CellOf(const Vec2& point) {
    // Rounding down keeps cells equal across zero: x = -5 falls in cell -1, where plain truncation
    // would put it in 0 along with x = 5.
    return {static_cast<int>(std::floor(point.x / cellSize)), static_cast<int>(std::floor(point.y / cellSize))};
}

// A span is entered in every cell that its box touches once widened by sensingRange. Near can then
// look in a single cell and still find all roads within that range; what it says of farther ones
// may be incomplete.
void RoadNetwork::Index(const Span& span) {
    const Cell low = CellOf(InPlan(glm::min(span.from, span.to)) - sensingRange);
    const Cell high = CellOf(InPlan(glm::max(span.from, span.to)) + sensingRange);
    for (int x = low.first; x <= high.first; ++x)
        for (int z = low.second; z <= high.second; ++z) spansNear[{x, z}].push_back(span);
}

RoadNetwork::Nearness RoadNetwork::Near(const Vec2& point) const {
    Nearness nearest;
    const auto cell = spansNear.find(CellOf(point));
    if (cell == spansNear.end()) return nearest;
    for (const Span& span : cell->second) {
        const Vec3 foot = Lerp(span.from, span.to, NearestShare(InPlan(span.from), InPlan(span.to), point));
        const float distance = Length(point - InPlan(foot));
        // The kerb distance is the least over all spans, whereas edge, height and kerb height come
        // together from the span whose pavement edge is nearest. It is therefore updated before
        // the test that skips the rest.
        nearest.beyondKerb = std::min(nearest.beyondKerb, distance - span.style->width / 2);
        if (distance - span.style->Reach() >= nearest.beyondEdge) continue;
        nearest = {distance - span.style->Reach(), nearest.beyondKerb, foot.y, span.style->kerbHeight};
    }
    return nearest;
}

}  // namespace brakvel
