/*
 * Turns a grid of heights into the drawn land and water and into the surfaces that things hit.
 * BuildTerrain makes one indexed mesh of the grid and passes it triangle by triangle to
 * TerrainPainter, which slices each by the sea, the cliffs and the covers in turn. A slice leaves
 * the triangle it was cut from, so the earlier cut wins and the remainder takes the land's own
 * colour. The uncut grid serves for hits, and an enclosure is put round it all.
 */
#include "engine/landscape/TerrainMesh.h"

#include "engine/core/ColorBytes.h"
#include "engine/core/Random.h"
#include "engine/landscape/SceneryBuilder.h"
#include "engine/landscape/Terrain.h"

namespace brakvel {

namespace {

constexpr float patchSize = 45;       // metres
constexpr float strataHeight = 3.5f;  // of the bands of a cliff
constexpr float openSea = 400;        // how far the water goes on beyond the land's area
constexpr float boundsHeight = 300;
constexpr float netDepth = 30;

using Polygon = std::vector<Vec3>;

/// Cuts a convex polygon where `distance` changes its sign: returns the negative side, and keeps the other.
template <class Distance>
Polygon CutOff(Polygon& polygon, const Distance& distance) {
    // The distance is read at the corners alone and taken as linear along an edge, so a border
    // that enters and leaves within one edge goes unseen.
    std::vector<float> distances;
    for (const Vec3& point : polygon) distances.push_back(distance(point));
    if (std::ranges::none_of(distances, [](float value) { return value < 0; })) return {};
    // Leaves the caller's polygon empty, so that later cuts of it yield nothing.
    if (std::ranges::none_of(distances, [](float value) { return value > 0; })) return std::exchange(polygon, {});

    Polygon taken, kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const size_t next = (index + 1) % polygon.size();
        const float here = distances[index], there = distances[next];
        if (here <= 0) taken.push_back(polygon[index]);
        if (here >= 0) kept.push_back(polygon[index]);
        if (here * there >= 0) continue;
        // With here = -1 and there = 3 the border lies at -1 / (-1 - 3) = 0.25 of the edge. Both
        // pieces get this same point, as they do a corner exactly on the border, so no gap opens
        // between them.
        taken.push_back(Lerp(polygon[index], polygon[next], here / (here - there)));
        kept.push_back(taken.back());
    }
    polygon = std::move(kept);
    return taken;
}

template <class ColorAt>
void AddPolygon(Mesh& mesh, const Polygon& polygon, const Vec3& normal, const ColorAt& colorAt) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& point : polygon) mesh.vertices.push_back({point, normal, {}, ToBytes(colorAt(point))});
    // A fan round the first corner, which needs a convex polygon: four corners give 0 1 2 and 0 2
    // 3. An empty polygon adds nothing.
    for (uint32_t last = 2; last < polygon.size(); ++last)
        mesh.indices.insert(mesh.indices.end(), {first, first + last - 1, first + last});
}

/// Colours the terrain triangle by triangle. Cliffs, covers and the shore cut across triangles, so their borders are
/// clean.
class TerrainPainter {
public:
    TerrainPainter(const TerrainPlan& plan, const Terrain& terrain) : plan(plan), terrain(terrain) {}

    void Add(Polygon triangle) {
        // Taken before the cuts, which may leave no corners to compute it from.
        const Vec3 normal = Normalized(AreaNormal(triangle));
        if (plan.sea) AddWater(CutOff(triangle, [&](const Vec3& point) { return point.y - plan.sea->level; }), normal);
        // SmoothSlope samples the heights four times for each corner, so triangles no steeper than
        // a third of cliffSlope skip it: with a cliffSlope of 45, those up to 15 degrees.
        if (plan.cliffColor && AngleBetween(normal, upAxis) > plan.cliffSlope / 3)
            AddCliff(CutOff(triangle, [&](const Vec3& point) { return plan.cliffSlope - SmoothSlope(point); }), normal);

        // Later covers lie over earlier ones, so they are cut first.
        for (auto cover = plan.covers.rbegin(); cover != plan.covers.rend(); ++cover)
            AddPolygon(land, CutOff(triangle, [&](const Vec3& point) { return cover->DistanceTo(point); }), normal,
                       [&](const Vec3&) { return cover->color; });
        const float facet = random.Range(0.985f, 1.015f);
        AddPolygon(land, triangle, normal, [&](const Vec3& point) {
            const float patch = SmoothStep(0.5f + 1.4f * Undulation(InPlan(point), patchSize));
            return Lerp(plan.color, plan.patchColor.value_or(plan.color), patch) * facet;
        });
    }

    Mesh land, water, seaBed;

private:
    /// In degrees. Unlike a triangle's own it changes gradually, which gives a cliff a clean foot and brow.
    float SmoothSlope(const Vec3& point) const {
        const auto rise = [&](const Vec2& step) {
            return terrain.HeightAt(InPlan(point) + step) - terrain.HeightAt(InPlan(point) - step);
        };
        // Half a cell to either side, so each rise spans one whole cell. With a cell of 5 and
        // rises of 3 and 4 the slope is atan2(5, 5), or 45 degrees.
        const float step = plan.cell / 2;
        return Degrees(std::atan2(std::hypot(rise({step, 0}), rise({0, step})), 2 * step));
    }

    void AddCliff(const Polygon& face, const Vec3& normal) {
        const float facet = random.Range(0.93f, 1.04f);
        AddPolygon(land, face, normal, [&](const Vec3& point) {
            return *plan.cliffColor * (facet + 0.06f * std::sin(point.y / strataHeight));
        });
    }

    /// The water is the sunken land lifted to the sea's level and coloured by its depth, so nothing is drawn twice.
    void AddWater(Polygon sunken, const Vec3& bedNormal) {
        const Sea& sea = *plan.sea;
        // The bed has to be added before the loop, which cuts `sunken` away band by band.
        AddPolygon(seaBed, sunken, bedNormal, [&](const Vec3& point) {
            return sea.colors.back() * (0.8f + 0.3f * Undulation(InPlan(point), plan.cell * 2));
        });
        for (size_t band = 0; band < sea.colors.size(); ++band) {
            // A band takes what is shallower than its depth from what the bands before it left, so
            // the depths must ascend. With depths of 2 and 6 and three colours, a point 4 metres
            // down gets the second colour; the third takes what is deeper than 6.
            const float depth = band < sea.depths.size() ? sea.depths[band] : boundsHeight;
            Polygon surface = CutOff(sunken, [&](const Vec3& point) { return sea.level - point.y - depth; });
            // Lifted only after the cut, which reads the depth from the point's height.
            for (Vec3& point : surface) point.y = sea.level;
            AddPolygon(water, surface, upAxis, [&](const Vec3&) { return sea.colors[band]; });
        }
    }

    const TerrainPlan& plan;
    const Terrain& terrain;
    Random random{1};
};

Mesh Heightfield(const Terrain& terrain) {
    Mesh mesh;
    // A grid of 3 by 2 cells has 4 by 3 points. They are stored row by row with x running fastest,
    // and Terrain::IndexOf has to count in the same order.
    for (int z = 0; z <= terrain.Cells().y; ++z)
        for (int x = 0; x <= terrain.Cells().x; ++x)
            mesh.bounds.Include(mesh.vertices.emplace_back(Vertex{terrain.Point({x, z})}).position);
    for (int z = 0; z < terrain.Cells().y; ++z)
        for (int x = 0; x < terrain.Cells().x; ++x)
            for (const Terrain::Triangle& triangle : Terrain::TrianglesOf({x, z}))
                for (const Terrain::Corner& corner : triangle)
                    mesh.indices.push_back(static_cast<uint32_t>(terrain.IndexOf(corner)));
    return mesh;
}

std::array<Vec2, 4> Corners(const Terrain& terrain, float margin) {
    // The corners go round in a ring, so neighbours in the array share a side. A negative margin
    // moves them inwards.
    const Vec2 low = InPlan(terrain.Point({0, 0})) - margin, high = InPlan(terrain.Point(terrain.Cells())) + margin;
    return {low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}};
}

void AddOpenSea(SceneryBuilder& builder, const Sea& sea, const Terrain& terrain) {
    const Paint deep{sea.colors.back(), Finish::water};
    const auto inner = Corners(terrain, 0), outer = Corners(terrain, openSea);
    const auto at = [&](const Vec2& corner) { return AtHeight(corner, sea.level); };
    for (size_t side = 0; side < 4; ++side) {
        const size_t next = (side + 1) % 4;
        // Four quads make a frame that starts at the land's edge, so it does not cover the
        // painter's water inside.
        builder.Floor(at(inner[side]), at(outer[side]), at(outer[next]), at(inner[next]), deep);
    }
    // The surface from below, for a camera that has followed a rider in.
    builder.Face({at(outer[3]), at(outer[2]), at(outer[1]), at(outer[0])}, {deep.color, Finish::glow});
}

/// A last fence, behind the cliffs and beyond the water that turn a rider back first, and a net under it all.
void AddEnclosure(SceneryBuilder& builder, const Terrain& terrain, float lowest) {
    const auto corners = Corners(terrain, -1);
    // With high and low swapped in x, the sides face inwards.
    builder.Sides(AtHeight(corners[3], -boundsHeight), AtHeight(corners[1], boundsHeight),
                  {.color = {}, .finish = Finish::hidden, .hit = Hit::wall});
    // Measured from the lowest point of the grid, so the net stays below the ground everywhere.
    const auto at = [&](size_t corner) { return AtHeight(corners[corner], lowest - netDepth); };
    builder.Floor(at(0), at(1), at(2), at(3), {.color = {}, .finish = Finish::hidden, .hit = Hit::ground});
}

}  // namespace

void BuildTerrain(SceneryBuilder& builder, const TerrainPlan& plan, const Terrain& terrain) {
    const Mesh field = Heightfield(terrain);
    TerrainPainter painter(plan, terrain);
    const auto corner = [&](size_t index) { return field.vertices[field.indices[index]].position; };
    for (size_t index = 0; index < field.indices.size(); index += 3)
        painter.Add({corner(index), corner(index + 1), corner(index + 2)});

    builder.Add(painter.land, {white, Finish::ground});
    // Hits use the whole grid, sunken parts included; the water is only drawn.
    builder.AddHit(field, Hit::ground);
    AddEnclosure(builder, terrain, field.bounds.min.y);
    if (!plan.sea) return;
    builder.Add(painter.water, {white, Finish::water});
    builder.Add(painter.seaBed, {white, Finish::glow, Reach::near});
    AddOpenSea(builder, *plan.sea, terrain);
}

}  // namespace brakvel
