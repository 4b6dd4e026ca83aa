/*
 * Joins terrain, roads, slabs and ramps into one landscape that answers questions of height,
 * dryness and free ground, and builds its meshes. Validate lays everything out: it plans the road
 * network, fits the land to it, settles the slabs' tops and fills a map of claimed square metres.
 * The queries read those results, so they mean something only after Validate has run. OnCreate
 * then sends the same data through one SceneryBuilder.
 */
#include "engine/landscape/Landscape.h"

#include "engine/landscape/RoadMesh.h"
#include "engine/landscape/SceneryBuilder.h"
#include "engine/landscape/TerrainMesh.h"

namespace brakvel {

namespace {
constexpr float drapeStep = 2;     // metres
constexpr float slabLift = 0.17f;  // a pavement's height above the land
constexpr float freeboard = 0.5f;  // dry ground is at least so far above the sea
}  // namespace

BRAKVEL_COMPONENT(Landscape);

void PaintedLine::Describe(Fields& fields) {
    REQUIRED(along);
    FIELD_IN(bend, 0, 1000);
    FIELD(closed);
    REQUIRED(markings);
}

Landscape& Landscape::Of(const Component& neighbour) {
    // The landscape found last is kept between calls. It is looked up again when the handle is
    // empty or the neighbour lives in another world, so one scene never gets another's land.
    if (!lastFound || &lastFound->GetWorld() != &neighbour.GetWorld()) {
        const std::vector<Landscape*> all = neighbour.GetWorld().FindAll<Landscape>(true);
        if (all.empty()) throw ContentError(neighbour.GetObject().Path() + " needs a Landscape in its scene");
        lastFound = all.front();
    }
    return *lastFound;
}

void Landscape::Describe(Fields& fields) {
    REQUIRED(terrain);
    FIELD(roads);
    FIELD(grids);
    FIELD(slabs);
    FIELD(ramps);
    FIELD(lines);
    FIELD(clearings);
}

void Landscape::Validate(const Json& data) {
    // Whole metres only: a fraction in the area's size is dropped, so an area less than a metre
    // wide fails the check below just as a reversed one does.
    plots = Vec2(terrain.area[2] - terrain.area[0], terrain.area[3] - terrain.area[1]);
    if (plots.x <= 0 || plots.y <= 0) data.Fail("the terrain's area is [x0, z0, x1, z1], from low to high");
    if (terrain.sea && terrain.sea->colors.size() != terrain.sea->depths.size() + 1)
        data.Fail("the sea needs one colour more than depths");
    for (const Ramp& ramp : ramps)
        if (ramp.style->profile.size() < 2) data.Fail("a ramp's profile needs two points");

    std::vector<RoadPlan> allRoads = roads;
    for (const StreetGrid& grid : grids) {
        if (grid.x.size() < 2 || grid.z.size() < 2) data.Fail("a grid needs two streets each way");
        std::ranges::move(grid.Streets(), std::back_inserter(allRoads));
    }
    try {
        // Roads take their heights from the natural ground, because the land itself is shaped
        // afterwards, from the finished network.
        network = RoadNetwork(allRoads, [&](const Vec2& at) { return terrain.NaturalHeight(at) + Terrain::roadLift; });
    } catch (const ContentError& error) {
        data.Fail(error.what());
    }
    land = Terrain(terrain, network);
    // HeightAt reads each top without a check, so every slab must have one from here on. The
    // default needs the land, which is why this waits for it.
    for (Slab& slab : slabs) slab.top = slab.top.value_or(land.HeightAt(slab.Center()) + slabLift);

    // One flag for each square metre, row after row along x. On an area of 300 by 200, the plot at
    // x 5 and z 2 has index 2 * 300 + 5 = 605.
    claimed.assign(static_cast<size_t>(plots.x) * plots.y, false);
    for (const Slab& slab : slabs) Claim(slab.Footprint());
    for (const Ramp& ramp : ramps) Claim(ramp.Footprint());
    for (const Region& clearing : clearings) Claim(clearing);
}

void Landscape::OnCreate() {
    SceneryBuilder builder(GetWorld().resources);
    BuildRoads(builder, network);
    for (const Slab& slab : slabs) slab.Build(builder);
    for (const Ramp& ramp : ramps) ramp.Build(builder, [&](const Vec2& point) { return HeightAt(point); });
    BuildTerrain(builder, terrain, land);
    for (const PaintedLine& line : lines)
        for (const Marking& marking : line.markings)
            BuildMarking(builder, Drape(line.along, line.bend, line.closed), marking);
    builder.Install(GetObject());
}

float Landscape::HeightAt(const Vec2& point) const {
    float height = land.HeightAt(point);
    const RoadNetwork::Nearness road = network.Near(point);
    // A road's height replaces the land's even where it is lower, and beyond the kerb the kerb's
    // height is added. Slabs can only raise the result.
    if (road.beyondEdge <= 0) height = road.height + (road.beyondKerb > 0 ? road.kerbHeight : 0);
    for (const Slab& slab : slabs)
        if (glm::all(glm::lessThanEqual(glm::abs(point - slab.Center()), slab.Size() / 2.f)))
            height = std::max(height, *slab.top);
    return height;
}

bool Landscape::IsDry(const Vec2& point) const {
    // Goes by the land alone, so a road or a slab over water does not make a point dry.
    return !terrain.sea || land.HeightAt(point) > terrain.sea->level + freeboard;
}

Polyline Landscape::Drape(const std::vector<Vec2>& corners, float bend, bool closed) const {
    constexpr float longestStep = 20;  // metres
    Polyline track = Polyline::Through(corners, bend, closed, drapeStep);
    // Only heights change here, so the distances and directions found in plan still hold. Thinning
    // has to wait until the ground's bumps are in the track.
    for (Station& station : track.stations) station.position = OnGround(InPlan(station.position));
    track.Thin(longestStep);
    return track;
}

template <class Visit>
bool Landscape::AnyPlot(const Region& footprint, const Visit& visit) const {
    const Vec2 origin(terrain.area[0], terrain.area[1]);
    // Clamped to the terrain, so ground outside it is neither claimed nor reported as claimed.
    const glm::ivec2 low = glm::max(glm::ivec2(footprint.Lowest() - origin), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(footprint.Highest() - origin), plots - 1);
    for (int z = low.y; z <= high.y; ++z)
        for (int x = low.x; x <= high.x; ++x)
            if (visit(static_cast<size_t>(z) * plots.x + x, origin + Vec2(x, z) + 0.5f)) return true;
    return false;
}

void Landscape::Claim(const Region& footprint) {
    AnyPlot(footprint, [&](size_t plot, const Vec2& middle) {
        // A plot counts when its middle lies inside, so a very thin footprint may claim nothing.
        if (footprint.Holds(middle)) claimed[plot] = true;
        return false;
    });
}

bool Landscape::IsClaimed(const Region& footprint) const {
    return AnyPlot(footprint,
                   [&](size_t plot, const Vec2& middle) { return claimed[plot] && footprint.Holds(middle); });
}

}  // namespace brakvel
