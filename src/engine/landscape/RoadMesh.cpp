/*
 * Builds the faces of the roads and the paint on them. A stretch is made as two right halves, the
 * second on the reversed track, so the code for kerbs, joints, crossings and dead ends deals with
 * one side and one end: the right and the start. Junctions are filled with wedges from each arm's
 * middle to the next one's, which relies on the arms being sorted by yaw. Paint is lifted a little
 * off the road, so that it does not share its plane.
 */
#include "engine/landscape/RoadMesh.h"

#include "engine/landscape/RoadNetwork.h"
#include "engine/landscape/SceneryBuilder.h"

namespace brakvel {

namespace {

constexpr float paintLift = 0.012f;  // metres
constexpr float crossingLength = 3.5f;
constexpr float crossingClearance = 6;  // lines stop so far before a junction that has crossings
constexpr float kerbStone = 3;
constexpr float flagstone = 3;
constexpr float jointWidth = 0.08f;
constexpr int cornerPieces = 6;

/// One side of a road: the foot of the kerb, its top, the pavement's outer edge, and the foot of the verge.
using Side = std::array<Vec3, 4>;

// Points run from the carriageway outwards, and the order must match the strips in AddSide. A
// reversed station gives the left side, since its right is the other way.
Side RightSide(const Station& station, const RoadStyle& style) {
    return {station.Aside(style.width / 2), station.Aside(style.width / 2 + style.kerbWidth, style.kerbHeight),
            station.Aside(style.Reach(), style.kerbHeight),
            station.Aside(style.Reach() + RoadStyle::vergeWidth, -RoadStyle::vergeDrop)};
}

Paint Ridden(const Color& color) { return {color, Finish::ground, Reach::far, Hit::ground}; }

void AddSide(SceneryBuilder& builder, const Side& from, const Side& to, const RoadStyle& style) {
    const std::array colors{style.kerbColor, style.pavementColor, style.vergeColor};
    for (size_t strip = 0; strip < colors.size(); ++strip) {
        Paint paint = Ridden(colors[strip]);
        if (style.jointColor) paint.finish = Finish::inlay;  // dressed stone has no grain
        if (strip + 1 == colors.size()) paint.reach = Reach::middle;
        builder.Floor(from[strip], to[strip], to[strip + 1], from[strip + 1], paint);
    }
}

void AddRightHalf(SceneryBuilder& builder, const Polyline& track, const RoadStyle& style) {
    for (size_t index = 1; index < track.stations.size(); ++index) {
        const Station &a = track.stations[index - 1], &b = track.stations[index];
        const Side from = RightSide(a, style), to = RightSide(b, style);
        // This quad covers the middle line to the kerb's foot; the other half comes from the
        // reversed track and meets it on the same stations.
        builder.Floor(a.position, b.position, to[0], from[0], Ridden(style.color));
        AddSide(builder, from, to, style);
    }
}

void AddStripe(SceneryBuilder& builder, const Polyline& track, const Vec2& left, const Vec2& right,
               const Paint& paint) {
    const auto at = [](const Station& station, const Vec2& edge) { return station.Aside(edge.x, edge.y + paintLift); };
    for (size_t index = 1; index < track.stations.size(); ++index) {
        const Station &a = track.stations[index - 1], &b = track.stations[index];
        builder.Floor(at(a, left), at(b, left), at(b, right), at(a, right), paint);
    }
}

/// Calls `add` with each dash of a pattern that is stretched to fit the track.
template <class Add>
void ForEachDash(const Polyline& track, float dash, float gap, const Add& add) {
    // Dashes of 3 m with gaps of 6 m on 30 m give round(30 / 9) = 3 periods of 10 m. The dash is a
    // third of each and sits in its middle, so the first runs from 3.33 to 6.67 m and half a gap
    // is left at either end. A short track still gets one dash.
    const int count = std::max(1, RoundToInt(track.Length() / (dash + gap)));
    const float period = track.Length() / count, share = dash / (dash + gap);
    for (int index = 0; index < count; ++index)
        add(track.Between((index + (1 - share) / 2) * period, (index + (1 + share) / 2) * period));
}

void AddKerbStripes(SceneryBuilder& builder, const Polyline& track, const RoadStyle& style) {
    ForEachDash(track, kerbStone, kerbStone, [&](const Polyline& stone) {
        // The two edges are at different heights, so the stripe lies on the sloping face of the
        // kerb.
        AddStripe(builder, stone, {style.width / 2, 0}, {style.width / 2 + style.kerbWidth, style.kerbHeight},
                  {*style.kerbStripe, Finish::marking, Reach::middle});
    });
}

void AddJoints(SceneryBuilder& builder, const Polyline& track, const RoadStyle& style) {
    // A joint is a dash only 0.08 m long that spans the whole pavement. On 31 m there are round(31
    // / 3.08) = 10 of them, 3.1 m apart.
    ForEachDash(track, jointWidth, flagstone, [&](const Polyline& joint) {
        AddStripe(builder, joint, {style.width / 2 + style.kerbWidth, style.kerbHeight},
                  {style.Reach(), style.kerbHeight}, {*style.jointColor, Finish::marking, Reach::near});
    });
}

void AddRut(SceneryBuilder& builder, const Polyline& track, float offset, const Marking& marking) {
    constexpr int pieces = 5;
    constexpr float wander = 1.3f, wanderSize = 14;  // metres
    std::array<Vec3, 2> last{};
    for (int piece = 0; piece <= pieces; ++piece) {
        const Station station = track.At(track.Length() * piece / pieces);
        // The noise is read at the place itself, so the wander follows from where the rut lies and
        // needs no random draw.
        const float middle = offset + wander * Undulation(InPlan(station.Aside(offset)), wanderSize);
        // The sine is 0 at both ends, so the rut tapers to a point there. A rut 0.5 m wide reaches
        // 0.25 * 0.95 = 0.24 m either way at pieces 2 and 3, its widest.
        const float half = marking.width / 2 * std::sin(pi * piece / pieces);
        // Twice the lift of a stripe puts a rut above the other markings that it runs over.
        const std::array edges{station.Aside(middle - half, 2 * paintLift),
                               station.Aside(middle + half, 2 * paintLift)};
        // The first pass has no earlier edges to join to, and just stores its own.
        if (piece) builder.Floor(last[0], edges[0], edges[1], last[1], {marking.color, Finish::marking, Reach::near});
        last = edges;
    }
}

/// Across the start of the track.
void AddCrossing(SceneryBuilder& builder, const Polyline& track, const RoadStyle& style) {
    constexpr float bar = 0.6f;  // metres
    const Paint paint{*style.crossingColor, Finish::marking, Reach::middle};
    // A width of 8 gives 6 - 1 = 5 bars, with their middles at -2.4, -1.2, 0, 1.2 and 2.4 m. Bars
    // and gaps are equally wide, and the one taken off leaves a margin at the kerbs.
    const int bars = static_cast<int>(style.width / bar / 2) - 1;
    const Polyline crossing = track.Between(0, crossingLength);
    for (int index = 0; index < bars; ++index) {
        const float middle = (2 * index + 1 - bars) * bar;
        AddStripe(builder, crossing, {middle - bar / 2, 0}, {middle + bar / 2, 0}, paint);
    }
    // The stop line ends where the lane lines begin, 6 m out. It covers the left half as seen from
    // the junction, which is the right half for traffic that drives towards it.
    AddStripe(builder, track.Between(crossingClearance - 0.4f, crossingClearance), {0.4f - style.width / 2, 0}, {0, 0},
              paint);
}

/// Slopes a dead end at the start of the track into the ground.
void AddDeadEnd(SceneryBuilder& builder, const Polyline& track, const RoadStyle& style) {
    const Station end = track.stations.front();
    for (const Station& half : {end, end.Reversed()}) {
        const Side side = RightSide(half, style);
        // Both halves use the direction of `end` itself. With that of the reversed station the
        // second half would slope back under the road instead of away from it.
        const auto foot = [&](const Vec3& top) {
            return AtHeight(InPlan(top) - end.direction * RoadStyle::vergeWidth, side[3].y);
        };
        const std::array tops{end.position, side[0], side[1], side[2], side[3]};
        for (size_t index = 1; index < tops.size(); ++index)
            builder.Floor(tops[index - 1], tops[index], foot(tops[index]), foot(tops[index - 1]), Ridden(style.color));
    }
}

void AddStretch(SceneryBuilder& builder, const RoadNetwork::Stretch& stretch) {
    const RoadStyle& style = *stretch.style;
    // Builds one half along with what belongs to the start of its track, and returns how much of
    // that end the lane lines must leave free.
    const auto addHalf = [&](const Polyline& track, bool startsAtJunction) {
        AddRightHalf(builder, track, style);
        if (style.kerbStripe) AddKerbStripes(builder, track, style);
        if (style.jointColor) AddJoints(builder, track, style);
        if (!startsAtJunction && !track.closed) AddDeadEnd(builder, track, style);
        // The track must be longer than 18 m, so that crossings at both ends, with 6 m kept clear
        // for each, still leave more than 6 m for lines.
        const bool crossing = startsAtJunction && style.crossingColor && track.Length() > 3 * crossingClearance;
        if (crossing) AddCrossing(builder, track, style);
        return crossing ? crossingClearance : 0;
    };
    const float head = addHalf(stretch.track, stretch.startsAtJunction);
    const float tail = addHalf(stretch.track.Reversed(), stretch.endsAtJunction);
    // The tail was measured on the reversed track, so it comes off the far end: with two crossings
    // on 100 m the lines run from 6 to 94 m.
    const Polyline lined = stretch.track.Between(head, stretch.track.Length() - tail);
    for (const Marking& marking : style.markings) BuildMarking(builder, lined, marking);
}

/// A point of the curve that leaves `from` and reaches `to` along the two arms' own lines.
Vec3 CornerPoint(const Vec3& from, const Vec2& fromOutwards, const Vec3& to, const Vec2& toOutwards, float share) {
    constexpr float leastSine = 0.3f;
    const float sine = Wedge(fromOutwards, toOutwards);
    // The curve is a quadratic one, pulled towards a control point. This midpoint makes it a
    // straight line, which is kept for arms that are nearly parallel: their lines would meet very
    // far off, or nowhere.
    Vec3 control = (from + to) / 2.f;
    if (std::abs(sine) > leastSine)
        control = AtHeight(InPlan(from) + fromOutwards * (Wedge(InPlan(to - from), toOutwards) / sine), control.y);
    return Lerp(Lerp(from, control, share), Lerp(control, to, share), share);
}

/// The wedge of a junction between one arm's middle and the next one's.
void AddCorner(SceneryBuilder& builder, const Vec3& center, const RoadNetwork::Arm& arm, const RoadNetwork::Arm& next) {
    // The wider road lends its colours to the whole corner, while the start and end keep the
    // measures of their own roads and so meet both without a step.
    const RoadStyle& style = arm.style->width > next.style->width ? *arm.style : *next.style;
    // Mouths point away from the junction. The corner therefore lies between this arm's right side
    // and the next one's left, which is the right side of its reversed mouth.
    const Side start = RightSide(arm.mouth, *arm.style), end = RightSide(next.mouth.Reversed(), *next.style);
    const auto addWedge = [&](const Vec3& a, const Vec3& b) { builder.Face({center, a, b}, Ridden(style.color)); };
    addWedge(arm.mouth.position, start[0]);
    Side from = start;
    for (int piece = 1; piece <= cornerPieces; ++piece) {
        Side to;
        // The four lines of the side bend separately, each with a control point of its own, so
        // kerb and pavement can change width on the way round.
        for (size_t edge = 0; edge < to.size(); ++edge)
            to[edge] = CornerPoint(start[edge], arm.mouth.direction, end[edge], next.mouth.direction,
                                   static_cast<float>(piece) / cornerPieces);
        addWedge(from[0], to[0]);
        AddSide(builder, from, to, style);
        from = to;
    }
    // The fan began at this arm's middle and closes at the next one's, where the following corner
    // takes over.
    addWedge(end[0], next.mouth.position);
}

}  // namespace

void BuildMarking(SceneryBuilder& builder, const Polyline& track, const Marking& marking) {
    const auto add = [&](const Polyline& line) {
        for (const float side : {1.f, -1.f}) {
            const float middle = side * marking.offset;
            // A marking that is not mirrored is painted on the side of its offset alone, and a
            // positive offset is to the right.
            if (side < 0 && !marking.mirrored) continue;
            if (marking.worn)
                AddRut(builder, line, middle, marking);
            else
                AddStripe(builder, line, {middle - marking.width / 2, 0}, {middle + marking.width / 2, 0},
                          {marking.color, Finish::marking, Reach::distant});
        }
    };
    // A dash of 0 means an unbroken line over the whole track.
    if (marking.dash > 0) return ForEachDash(track, marking.dash, marking.gap, add);
    add(track);
}

void BuildRoads(SceneryBuilder& builder, const RoadNetwork& roads) {
    for (const RoadNetwork::Stretch& stretch : roads.Stretches()) AddStretch(builder, stretch);
    // The modulo joins the last arm to the first. A lone arm is joined to itself, from its right
    // side across to its left.
    for (const auto& [center, arms] : roads.Junctions())
        for (size_t index = 0; index < arms.size(); ++index)
            AddCorner(builder, center, arms[index], arms[(index + 1) % arms.size()]);
}

}  // namespace brakvel
