/*
 * Cuts an area into square tiles and bakes each one with Recast into a Detour mesh. The
 * constructor hands each triangle to the tiles that it may touch; `Prepare` must then set up the
 * mesh before `BakeNext` adds tiles to it, row by row, until `IsDone`. A bake goes from voxels to
 * walkable floor, to regions and outlines, to polygons, and lastly to tile data that the mesh
 * owns. A step that reports failure throws through `Require`.
 */
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace brakvel {

namespace {

// The side of a tile without its border: with cells of 0.25, a tile is 16 wide.
constexpr int tileCells = 64;
constexpr int maxPolygonsInTile = 1024;
// Both are areas in cells: Recast drops isolated regions below the first and tries to merge those
// below the second into a neighbour.
constexpr int smallestRegionCells = 16;
constexpr int mergedRegionCells = 400;
constexpr float outlineTolerance = 1.1f;  // cells

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be built");
}

/// The cells that an agent can stand on, with its radius kept clear of every edge.
Owned<rcCompactHeightfield> FindFloor(rcContext& context, const rcConfig& config, std::span<const Triangle> scenery) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));
    // The y of a unit normal is the cosine of its slope, so at a limit of 45 degrees it must
    // exceed about 0.707.
    const float flatEnough = std::cos(Radians(config.walkableSlopeAngle));
    for (const auto& [a, b, c] : scenery) {
        // Surfaces too steep to stand on are rasterized as well, because they still fill space and
        // take away headroom.
        const unsigned char area = Normalized(Cross(b - a, c - a)).y > flatEnough ? RC_WALKABLE_AREA : RC_NULL_AREA;
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *solid, config.walkableClimb));
    }
    // The order matters: this first makes low obstacles on walkable floor walkable, and the next
    // filter then takes that back wherever the agent lacks headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *floor));
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *floor));
    return floor;
}

// The regions grow from the distance field, so that comes first. Without outlines the mesh keeps
// its 0 polygons, which `BakeNext` reads as nothing to add.
Owned<rcPolyMesh> CoverWithPolygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& floor) {
    Require(rcBuildDistanceField(&context, floor));
    Require(rcBuildRegions(&context, floor, config.borderSize, smallestRegionCells, mergedRegionCells));
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, floor, outlineTolerance, tileCells / 3, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (outlines->nconts > 0) Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}

void AddTile(dtNavMesh& mesh, rcPolyMesh& polygons, const NavigationSettings& settings, int column, int row) {
    // Detour's default filter passes over polygons whose flags are 0, so a flag is needed before
    // the tile data is built.
    std::fill_n(polygons.flags, polygons.npolys, TileBaker::walkableFlag);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.tileX = column;
    tile.tileY = row;
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.agentClimb;
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    // With this flag the mesh frees the data along with the tile, but only once it has accepted
    // it. After a failure the data is still ours, so it is freed before `Require` throws.
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    if (!added) dtFree(data);
    Require(added);
}

}  // namespace

TileBaker::TileBaker(const std::vector<Triangle>& scenery, const Bounds& area, const NavigationSettings& settings)
    : area(area),
      settings(settings),
      columns(static_cast<int>(area.Size().x / TileWidth()) + 1),
      rows(static_cast<int>(area.Size().z / TileWidth()) + 1),
      tiles(static_cast<size_t>(columns * rows)) {
    const float border = static_cast<float>(BorderCells()) * settings.cellSize;
    for (const Triangle& triangle : scenery) {
        Bounds bounds;
        for (const Vec3& corner : triangle) bounds.Include(corner);
        // The border widens the reach. With tiles of 16 and a border of 1.25, a triangle from 17
        // to 20 gives floor(15.75 / 16) = 0 and floor(21.25 / 16) = 1, so tile 0 sees it too. The
        // loops clamp to the grid, which drops what lies outside.
        const glm::ivec3 first = glm::floor((bounds.min - border - area.min) / TileWidth());
        const glm::ivec3 last = glm::floor((bounds.max + border - area.min) / TileWidth());
        for (int row = std::max(first.z, 0); row <= std::min(last.z, rows - 1); ++row)
            for (int column = std::max(first.x, 0); column <= std::min(last.x, columns - 1); ++column)
                tiles[row * columns + column].push_back(triangle);
    }
}

void TileBaker::Prepare(dtNavMesh& mesh) const {
    const dtNavMeshParams grid{
        {area.min.x, area.min.y, area.min.z}, TileWidth(), TileWidth(), columns * rows, maxPolygonsInTile};
    Require(dtStatusSucceed(mesh.init(&grid)));
}

// Must not be called once `IsDone` is true, as it indexes `tiles` unchecked.
void TileBaker::BakeNext(dtNavMesh& mesh) {
    const int column = static_cast<int>(nextTile) % columns, row = static_cast<int>(nextTile) / columns;
    // Moving the triangles out lets their memory go after this bake. The index advances before
    // anything can throw, so a failed tile is not tried again.
    const std::vector<Triangle> scenery = std::move(tiles[nextTile++]);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = RoundToInt(settings.agentHeight / settings.cellHeight);
    config.walkableClimb = RoundToInt(settings.agentClimb / settings.cellHeight);
    config.walkableRadius = RadiusInCells();
    config.borderSize = BorderCells();
    config.width = config.height = tileCells + 2 * BorderCells();
    // The box takes in the border on both sides: with a border of 5, column 1 starts at cell 64 -
    // 5 = 59 and ends at 59 + 74 = 133, 5 past its own edge at 128.
    const Vec3 low =
        area.min + Vec3(column * tileCells - BorderCells(), 0, row * tileCells - BorderCells()) * config.cs;
    const Vec3 high = low + Vec3(config.width, 0, config.height) * config.cs + upAxis * area.Size().y;
    std::copy_n(&low.x, 3, config.bmin);
    std::copy_n(&high.x, 3, config.bmax);

    rcContext context(false);
    const auto polygons = CoverWithPolygons(context, config, *FindFloor(context, config, scenery));
    if (polygons->npolys > 0) AddTile(mesh, *polygons, settings, column, row);
}

float TileBaker::TileWidth() const { return tileCells * settings.cellSize; }

// Rounded up, so that the clearance is never less than the radius: 0.5 over cells of 0.2 gives 3.
int TileBaker::RadiusInCells() const { return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)); }

}  // namespace brakvel
