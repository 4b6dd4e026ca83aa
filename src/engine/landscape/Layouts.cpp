/*
 * Decides where houses and props stand, and builds them there. Frontage yields lines that have the
 * free ground on their right; Houses divides them into lots and Row sets props along them, while
 * Scatter tries one random point in each cell of a grid and Placing uses given spots. Whatever is
 * placed claims its ground in the shared Site, so earlier pieces take room from later ones that
 * check for claims. Draws come from one shared Random, so adding or reordering a draw changes what
 * is placed after it.
 */
#include "engine/landscape/Layouts.h"

#include "engine/landscape/Landscape.h"

namespace brakvel {

namespace {

constexpr float lotSearchStep = 1.5f;  // metres
constexpr float steepestLot = 4.5f;    // metres that the ground may fall across a lot
constexpr float groveSize = 55;

float Draw(Random& random, const Vec2& range) { return random.Range(range.x, range.y); }

void Stand(Site& site, const Prop& prop, const Pose& pose) {
    prop.Build(site.builder, pose, site.random);
    // Nothing is tested here: whether the ground is free is the caller's concern. The claimed
    // circle grows with the scale in x.
    site.land.Claim(Region::Circle(InPlan(pose.position), prop.room * pose.scale.x));
}

/// Where a road passes a junction with no arm on its side, its edge runs on.
void AppendStraightSides(std::vector<Polyline>& lines, const RoadNetwork::Junction& junction) {
    // Arms that run straight through have a cosine near -1; this limit lets them bend by about 14
    // degrees. A lone arm is compared with itself, gives 1 and is passed over.
    constexpr float straight = -0.97f;  // the cosine between two arms
    for (size_t index = 0; index < junction.arms.size(); ++index) {
        const RoadNetwork::Arm &out = junction.arms[index], &in = junction.arms[(index + 1) % junction.arms.size()];
        if (glm::dot(in.mouth.direction, out.mouth.direction) > straight) continue;
        const float lift = out.style->kerbHeight;
        const Vec3 from = in.mouth.Aside(-in.style->Reach(), lift), to = out.mouth.Aside(out.style->Reach(), lift);
        const Vec2 direction = Normalized(InPlan(to - from));
        lines.push_back({.stations = {{from, direction}, {to, direction, Length(InPlan(to - from))}}});
    }
}

/// The lowest and the highest ground under a lot, when a house can stand there.
std::optional<Vec2> Survey(const Landscape& land, const Region& lot) {
    Vec2 range{infinity, -infinity};
    for (size_t side = 0; side < lot.points.size(); ++side)
        for (const float share : {0.f, 0.5f}) {
            // Takes each corner and the middle of each side, eight points for a lot with four
            // corners. One wet point, or one on a road, rejects the lot.
            const Vec2 point = Lerp(lot.points[side], lot.points[(side + 1) % lot.points.size()], share);
            if (!land.IsDry(point) || land.Roads().Near(point).beyondEdge < 0) return {};
            const float height = land.HeightAt(point);
            range = {std::min(range.x, height), std::max(range.y, height)};
        }
    if (range.y - range.x > steepestLot) return {};
    return range;
}

/// A house that has its ground and waits to be built.
struct Plot {
    const HouseStyle* style;
    Pose front;
    Lot lot;
    float along = 0;  ///< where on its line it begins
};

// Tries one lot of a given size around a station of the line. The ground is claimed only after
// every test has passed, so a failed try leaves it free for a narrower one. The setback is drawn
// first, so even a failed try moves the random sequence on.
std::optional<Plot> TakePlot(Site& site, const Houses& houses, const HouseStyle& style, const Station& middle,
                             const Vec2& size) {
    constexpr float clearance = 0.2f;  // metres kept from the pavement
    const Vec2 back = RightOf(middle.direction);
    const Vec2 front = InPlan(middle.position) + back * (Draw(site.random, style.setback) + clearance);
    const Region footprint = Region::Rectangle(front + back * size.y / 2.f, size, YawOf(-back));
    if (!houses.Admits(front + back * size.y / 2.f) || site.land.IsClaimed(footprint)) return {};
    const std::optional<Vec2> ground = Survey(site.land, footprint);
    if (!ground) return {};

    site.land.Claim(footprint);
    // The door is never lower than the line, and the walls reach half a metre below the lowest
    // ground: a door at 12 over ground at 10.5 gives a footing of 2.
    const float door = std::max(site.land.HeightAt(front), middle.position.y);
    const int floors = site.random.Range(RoundToInt(style.floors.x), RoundToInt(style.floors.y) + 1);
    return Plot{&style,
                {AtHeight(front, door), Euler(0, YawOf(-back), 0)},
                {size.x, size.y, floors, door - ground->x + 0.5f, site.lights},
                middle.along - size.x / 2};
}

/// Fits the next house onto the line, narrower where it must be.
std::optional<Plot> FitPlot(Site& site, const Houses& houses, const Polyline& line, float along) {
    constexpr float squeeze = 0.7f;  // of a style's least width
    const HouseStyle& style = *site.random.Pick(houses.styles);
    const float room = line.Length() - along, narrowest = style.width.x * squeeze;
    const float depth = Draw(site.random, style.depth), wanted = Draw(site.random, style.width);
    // Where a style has no gaps, a house takes all the room if the rest would be too narrow for
    // another. With a least width of 8, narrowest is 5.6; 15 metres of room and 11 wanted would
    // leave 4, so the house tries all 15. With gaps, it does so only when the wanted width does
    // not fit.
    const bool takesTheRest = room - wanted < (style.gap.y > 0 ? 0 : narrowest);
    // Each try begins at the same place and gives up 1.5 metres at its far end. When the room is
    // already below narrowest, no lot is tried.
    for (float width = takesTheRest ? room : wanted; width >= narrowest; width -= lotSearchStep)
        if (auto plot = TakePlot(site, houses, style, line.At(along + width / 2), {width, depth})) return plot;
    return {};
}

std::vector<Plot> PlotsAlong(Site& site, const Houses& houses, const Polyline& line) {
    constexpr float sensing = 20;  // metres; no lot's middle lies further than this from its line
    std::vector<Plot> plots;
    for (float along = 0; along < line.Length();) {
        // Far from the region the search strides ahead: from 50 metres away it moves 30, which
        // cannot skip a lot that the region would admit. Near or inside it, a failed lot costs one
        // search step.
        const float beyond = houses.in ? houses.in->DistanceTo(InPlan(line.At(along).position)) - sensing : 0;
        const std::optional<Plot> plot = beyond > 0 ? std::nullopt : FitPlot(site, houses, line, along);
        if (plot) plots.push_back(*plot);
        along += plot ? plot->lot.width + Draw(site.random, plot->style->gap) : std::max(beyond, lotSearchStep);
    }
    return plots;
}

/// Windows behind a neighbour's wall are left out, and a house at the end of a street shows a second front.
void NoteNeighbours(std::vector<Plot>& plots, float lineLength) {
    if (plots.empty()) return;
    // Houses are on the right of their line, so to someone in the street who faces them the first
    // stands furthest right and the last furthest left.
    plots.front().lot.cornerRight = plots.front().along < lotSearchStep;
    plots.back().lot.cornerLeft = plots.back().along + plots.back().lot.width > lineLength - lotSearchStep;
    for (size_t index = 1; index < plots.size(); ++index) {
        Plot &before = plots[index - 1], &after = plots[index];
        // Lots more than a search step apart do not touch, and both keep their side windows.
        if (after.along - before.along > before.lot.width + lotSearchStep) continue;
        before.lot.floorsLeft = after.lot.floors;
        after.lot.floorsRight = before.lot.floors;
    }
}

}  // namespace

void Frontage::Describe(Fields& fields) {
    FIELD(in);
    FIELD(along);
    FIELD_IN(bend, 0, 1000);
    FIELD(closed);
}

std::vector<Polyline> Frontage::Lines(const Landscape& land) const {
    if (!along.empty()) return {land.Drape(along, bend, closed)};
    std::vector<Polyline> lines;
    for (const RoadNetwork::Stretch& stretch : land.Roads().Stretches())
        for (const Polyline& way : {stretch.track, stretch.track.Reversed()}) {
            lines.push_back(way.Shifted(stretch.style->Reach()));
            for (Station& station : lines.back().stations) station.position.y += stretch.style->kerbHeight;
        }
    for (const RoadNetwork::Junction& junction : land.Roads().Junctions()) AppendStraightSides(lines, junction);
    return lines;
}

void Houses::Describe(Fields& fields) {
    Frontage::Describe(fields);
    REQUIRED(styles);
}

void Houses::Build(Site& site) const {
    for (const Polyline& line : Lines(site.land)) {
        // All lots of a line are settled before the first house is built, because each needs to
        // know the floors of the neighbours on both sides.
        std::vector<Plot> plots = PlotsAlong(site, *this, line);
        NoteNeighbours(plots, line.Length());
        for (const Plot& plot : plots) {
            site.builder.frame = plot.front;
            BuildHouse(site.builder, *plot.style, plot.lot, site.random);
        }
    }
}

void Row::Describe(Fields& fields) {
    Frontage::Describe(fields);
    REQUIRED(props);
    FIELD_IN(every, 0.5, 1000);
    FIELD(offset);
    FIELD(turn);
    FIELD_IN(chance, 0, 1);
    FIELD(joined);
    FIELD(last);
}

void Row::Build(Site& site) const {
    const bool byRoad = along.empty();
    for (const Polyline& edge : Lines(site.land)) {
        const Polyline line = edge.Shifted(offset);
        // The step is stretched to fill the line: 95 metres at every 20 make 5 steps of 19. A line
        // shorter than half a step gets no props.
        const int count = RoundToInt(line.Length() / every);
        for (int index = last ? std::max(count - 1, 0) : 0; index < count; ++index) {
            const Vec2 from = InPlan(line.At(line.Length() * index / count).position);
            const Vec2 to = InPlan(line.At(line.Length() * (index + 1) / count).position);
            const Station station = line.At(line.Length() * (index + 0.5f) / count);
            const Vec2 point = joined ? (from + to) / 2.f : InPlan(station.position);
            // The index counts skipped places too, so leaving one out does not shift the turns of
            // the rest.
            const Prop& prop = *props.at(index % props.size());
            if (!Admits(point) || !site.random.Chance(chance)) continue;
            // Beside roads, claimed ground keeps a prop out. A line of its own disregards claims,
            // and leaves out only props with room that would stand inside the kerbs.
            if (byRoad ? site.land.IsClaimed(Region::Circle(point, prop.room))
                       : prop.room > 0 && site.land.Roads().Near(point).beyondKerb < 0)
                continue;

            Pose pose{site.land.OnGround(point), Euler(0, YawOf(station.direction) - 90 + turn, 0)};
            if (joined) {
                // A joined piece spans two points on the ground, tilts with the slope between them
                // and is scaled to meet its neighbours: 19 metres for an every of 20 gives 0.95 in
                // x.
                const Vec3 start = site.land.OnGround(from), span = site.land.OnGround(to) - start;
                const Vec3 front = Cross(Normalized(span), upAxis);
                pose = {start + span / 2.f, LookRotation(front, Cross(front, span)), {Length(span) / every, 1, 1}};
            }
            Stand(site, prop, pose);
        }
    }
}

void Scatter::Describe(Fields& fields) {
    REQUIRED(props);
    REQUIRED(in);
    FIELD_IN(spacing, 1, 1000);
    FIELD_IN(groves, 0, 1);
    FIELD(roadGap);
    FIELD_IN(steepest, 0, 90);
    FIELD(above);
    FIELD(below);
}

void Scatter::Build(Site& site) const {
    const Landscape& land = site.land;
    const Vec2 low = in.Lowest(), high = in.Highest();
    for (float z = low.y; z < high.y; z += spacing)
        for (float x = low.x; x < high.x; x += spacing) {
            const Vec2 point{x + site.random.Value() * spacing, z + site.random.Value() * spacing};
            const Prop& prop = *site.random.Pick(props);
            // The threshold rises with groves from -1 to 0.3; at 0.5 the undulation must reach
            // -0.35. It depends on the place, not on a draw, so bare ground is bare for all props.
            if (!in.Holds(point) || Undulation(point, groveSize) < Lerp(-1.f, 0.3f, groves)) continue;
            if (!land.IsDry(point) || land.SlopeAt(point) > steepest) continue;
            // The claims include those of props this same loop has just stood, which keeps
            // neighbours out of each other's room.
            if (land.Roads().Near(point).beyondEdge < roadGap || land.IsClaimed(Region::Circle(point, prop.room)))
                continue;
            const Vec3 foot = land.OnGround(point);
            if (foot.y > above && foot.y < below) Stand(site, prop, {foot, Euler(0, site.random.Range(0.f, 360.f), 0)});
        }
}

void Placing::Describe(Fields& fields) {
    REQUIRED(prop);
    REQUIRED(at);
    FIELD(y);
    FIELD_IN(scale, 0.01, 100);
}

// Places are taken as given, without a test for water, roads or claims, but each still claims its
// ground against later scenery.
void Placing::Build(Site& site) const {
    for (const Vec3& place : at) {
        const Vec2 point{place};
        Stand(site, *prop, {AtHeight(point, y.value_or(site.land.HeightAt(point))), Euler(0, place.z, 0), Vec3{scale}});
    }
}

}  // namespace brakvel
