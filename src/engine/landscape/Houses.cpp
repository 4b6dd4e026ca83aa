#include "engine/landscape/Houses.h"

#include "engine/landscape/Landscape.h"
#include "engine/landscape/SceneryBuilder.h"

namespace brakvel {

namespace {

constexpr float lotSearchStep = 1.5f;  // metres
constexpr float steepestLot = 4.5f;    // metres that the ground may fall across a lot

float Draw(Random& random, const Vec2& range) { return random.Range(range.x, range.y); }

/// The lowest and the highest ground under a lot, when a house can stand there.
std::optional<Vec2> Survey(const Landscape& land, const Region& lot) {
    Vec2 range{infinity, -infinity};
    for (size_t side = 0; side < lot.points.size(); ++side)
        for (const float share : {0.f, 0.5f}) {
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
    const bool takesTheRest = room - wanted < (style.gap.y > 0 ? 0 : narrowest);
    for (float width = takesTheRest ? room : wanted; width >= narrowest; width -= lotSearchStep)
        if (auto plot = TakePlot(site, houses, style, line.At(along + width / 2), {width, depth})) return plot;
    return {};
}

std::vector<Plot> PlotsAlong(Site& site, const Houses& houses, const Polyline& line) {
    constexpr float sensing = 20;  // metres; no lot's middle lies further than this from its line
    std::vector<Plot> plots;
    for (float along = 0; along < line.Length();) {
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
    plots.front().lot.cornerRight = plots.front().along < lotSearchStep;
    plots.back().lot.cornerLeft = plots.back().along + plots.back().lot.width > lineLength - lotSearchStep;
    for (size_t index = 1; index < plots.size(); ++index) {
        Plot &before = plots[index - 1], &after = plots[index];
        if (after.along - before.along > before.lot.width + lotSearchStep) continue;
        before.lot.floorsLeft = after.lot.floors;
        after.lot.floorsRight = before.lot.floors;
    }
}

}  // namespace

void Houses::Describe(Fields& fields) {
    Frontage::Describe(fields);
    REQUIRED(styles);
}

void Houses::Build(Site& site) const {
    for (const Polyline& line : Lines(site.land)) {
        std::vector<Plot> plots = PlotsAlong(site, *this, line);
        NoteNeighbours(plots, line.Length());
        for (const Plot& plot : plots) {
            site.builder.frame = plot.front;
            BuildHouse(site.builder, *plot.style, plot.lot, site.random);
        }
    }
}

}  // namespace brakvel
