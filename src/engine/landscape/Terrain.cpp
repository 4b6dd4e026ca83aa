/*
 * Shapes the land as a grid of heights. The landforms are applied in order, each to the height the
 * last one left, and the result is blended towards nearby roads. Once every corner has a height, a
 * second pass pushes the land below the road surfaces. Height and slope queries read the same
 * triangles that TrianglesOf gives, so they agree with that surface.
 */
#include "engine/landscape/Terrain.h"

#include "engine/landscape/RoadNetwork.h"

namespace brakvel {

namespace {
constexpr float bankWidth = 20;     // metres over which a cutting or an embankment meets the land
constexpr float roadCover = 0.06f;  // the least depth of the land under a road
constexpr float probeStep = 2;
}  // namespace

void Landform::Describe(Fields& fields) {
    FIELD(in);
    FIELD_IN(edge, 0.1, 2000);
    FIELD(level);
    FIELD(raise);
    FIELD(bumps);
    FIELD_IN(bumpSize, 1, 2000);
}

float Landform::Apply(const Vec2& point, float height) const {
    const float weight = in ? 1 - SmoothStep(in->DistanceTo(point) / edge) : 1;
    if (weight <= 0) return height;
    const float noise = bumps != 0 ? bumps * Undulation(point, bumpSize) : 0;
    // Without a level the landform shifts the height it was given. At weight 0.5, a level of 20
    // brings land at 10 to 15.
    return Lerp(height, level.value_or(height) + raise + noise, weight);
}

void GroundCover::Describe(Fields& fields) {
    REQUIRED(color);
    FIELD(in);
    FIELD(above);
    FIELD(below);
}

float GroundCover::DistanceTo(const Vec3& point) const {
    constexpr float deepInside = -1e4f;
    // The largest value wins, so the result is negative only where every condition holds. With no
    // region, `above` 2 and no upper limit, a point at height 5 gives -3.
    return std::max({in ? in->DistanceTo(InPlan(point)) : deepInside, above - point.y, point.y - below});
}

void Sea::Describe(Fields& fields) {
    REQUIRED(level);
    REQUIRED(colors);
    REQUIRED(depths);
}

void TerrainPlan::Describe(Fields& fields) {
    REQUIRED(area);
    FIELD_IN(cell, 2, 100);
    FIELD(level);
    FIELD(forms);
    REQUIRED(color);
    FIELD(patchColor);
    FIELD(covers);
    FIELD(cliffColor);
    FIELD_IN(cliffSlope, 0, 90);
    FIELD(sea);
}

float TerrainPlan::NaturalHeight(const Vec2& point) const {
    float height = level;
    for (const Landform& form : forms) height = form.Apply(point, height);
    return height;
}

Terrain::Terrain(const TerrainPlan& plan, const RoadNetwork& roads)
    : origin(plan.area[0], plan.area[1]),
      cell(plan.cell),
      cells(glm::ceil((Vec2(plan.area[2], plan.area[3]) - origin) / cell)) {
    for (int z = 0; z <= cells.y; ++z)
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 point = origin + Vec2(x, z) * cell;
            const RoadNetwork::Nearness road = roads.Near(point);
            // The corners of every cell that a road crosses are at its level.
            const float freedom = SmoothStep((road.beyondEdge - cell) / bankWidth);
            const float natural = plan.NaturalHeight(point);
            // With 8 m cells, land up to 8 m beyond the edge lies at road level less the lift, at
            // 18 m it is halfway, and from 28 m it is natural.
            heights.push_back(freedom < 1 ? Lerp(road.height - roadLift, natural, freedom) : natural);
        }

    for (const RoadNetwork::Stretch& stretch : roads.Stretches())
        for (float along = 0; along < stretch.track.Length(); along += probeStep) {
            const Station station = stretch.track.At(along);
            // Corners alone are not enough: a flat triangle can still rise through a road that
            // bends or dips between them, so the full width is probed.
            for (const float side : {-1.f, -0.5f, 0.f, 0.5f, 1.f})
                KeepBelow(station.Aside(side * stretch.style->Reach(), -roadCover));
        }
}

std::array<Terrain::Triangle, 2> Terrain::TrianglesOf(const Corner& cell) {
    const Corner north = cell + Corner(0, 1), east = cell + Corner(1, 0), across = cell + 1;
    // The diagonals alternate, so that slopes show no grain.
    if ((cell.x + cell.y) % 2) return {{{cell, north, east}, {east, north, across}}};
    return {{{cell, north, across}, {cell, across, east}}};
}

Terrain::Triangle Terrain::TriangleAt(const Vec2& point) const {
    const Vec2 inCells = (point - origin) / cell;
    // Points outside the grid use the nearest border cell, whose plane simply carries on.
    const Corner corner = glm::clamp(Corner(glm::floor(inCells)), Corner(0), cells - 1);
    const Vec2 within = inCells - Vec2(corner);
    // This must match the diagonals and the order in TrianglesOf. In cell (3, 4), an odd one,
    // (0.8, 0.5) sums to 1.3 and picks the second triangle.
    const bool second = (corner.x + corner.y) % 2 ? within.x + within.y > 1 : within.x > within.y;
    return TrianglesOf(corner)[second];
}

Vec3 Terrain::NormalOf(const Triangle& triangle) const {
    const Vec3 first = Point(triangle[0]);
    return Cross(Point(triangle[1]) - first, Point(triangle[2]) - first);
}

float Terrain::HeightAt(const Vec2& point) const {
    const Triangle triangle = TriangleAt(point);
    const Vec3 first = Point(triangle[0]), normal = NormalOf(triangle);
    // Solves the triangle's plane for y; the normal's length cancels out, so it needs no
    // normalizing.
    return first.y - glm::dot(InPlan(normal), point - InPlan(first)) / normal.y;
}

float Terrain::SlopeAt(const Vec2& point) const { return AngleBetween(NormalOf(TriangleAt(point)), upAxis); }

void Terrain::KeepBelow(const Vec3& point) {
    const float excess = HeightAt(InPlan(point)) - point.y;
    if (excess <= 0) return;
    // Lowering all three corners equally drops the plane by just the excess. Heights only ever go
    // down here, so earlier probes stay satisfied.
    for (const Corner& corner : TriangleAt(InPlan(point))) heights[IndexOf(corner)] -= excess;
}

}  // namespace brakvel
