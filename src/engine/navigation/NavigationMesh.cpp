/*
 * Bakes the scene's fixed colliders into a Detour mesh and finds ways over it. The first frame or
 * question creates the Graph; from then on each frame bakes one tile until none are left, while
 * FindWay bakes the remainder at once. FindWay then snaps the start to a polygon, marks all ground
 * joined to it, looks for the end on marked ground only, and turns the polygons between them into
 * corners.
 */
#include "engine/navigation/NavigationMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/TileBaker.h"

namespace brakvel {

namespace {

constexpr int maxSearchNodes = 8192;
constexpr int maxWayPolygons = 512;
// Detour cuts a way that exceeds these limits short, so FindWay may then end before its goal.
constexpr int maxCorners = 64;
/// Marks what is joined to the agents' ground, as against roofs and the insides of houses.
constexpr unsigned short reachableFlag = 2;

}  // namespace

struct NavigationMesh::Graph {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    explicit Graph(TileBaker tiles) : baker(std::move(tiles)) {
        baker.Prepare(mesh);
        // The query keeps a pointer to `mesh`, so a Graph must stay where it was made; the
        // component holds it by unique_ptr.
        query.init(&mesh, maxSearchNodes);
    }

    Spot Nearest(const Vec3& point, unsigned short flag) const {
        dtQueryFilter filter;
        filter.setIncludeFlags(flag);
        Spot spot;
        // Half sizes of the search box. The wide one is tried only when the narrow one finds
        // nothing; if both fail, the polygon stays 0.
        for (const Vec3& reach : {Vec3{4, 2, 4}, Vec3{40, 20, 40}})
            if (!spot.polygon) query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        return spot;
    }

    bool IsReachable(dtPolyRef polygon) const {
        unsigned short flags = 0;
        mesh.getPolyFlags(polygon, &flags);
        return flags & reachableFlag;
    }

    void MarkReachableFrom(dtPolyRef start) {
        // Marks stay valid as long as questions start on the same joined ground, so the flood is
        // seldom repeated.
        if (IsReachable(start)) return;
        // Old marks have to go first, or the flood would stop at them and the former ground would
        // still count as joined.
        for (const dtPolyRef polygon : reachable) mesh.setPolyFlags(polygon, TileBaker::walkableFlag);
        reachable.clear();
        Reach(start);
        // The list is also the queue and grows during the loop, hence the index instead of
        // iterators. Reach marks a polygon as it queues it, so none enters twice.
        for (size_t index = 0; index < reachable.size(); ++index) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            mesh.getTileAndPolyByRefUnsafe(reachable[index], &tile, &polygon);
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
                if (!IsReachable(tile->links[link].ref)) Reach(tile->links[link].ref);
        }
    }

    void Reach(dtPolyRef polygon) {
        mesh.setPolyFlags(polygon, TileBaker::walkableFlag | reachableFlag);
        reachable.push_back(polygon);
    }

    TileBaker baker;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::vector<dtPolyRef> reachable;
};

BRAKVEL_COMPONENT(NavigationMesh);

// Defined here, where Graph is complete, as its unique_ptr requires.
NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::Describe(Fields& fields) {
    FIELD(center);
    FIELD(size);
    FIELD(layers);
    fields.Field("cellSize", settings.cellSize).Within(0.05, 10);
    fields.Field("cellHeight", settings.cellHeight).Within(0.01, 1);
    fields.Field("agentRadius", settings.agentRadius).Within(0, 20);
    fields.Field("agentHeight", settings.agentHeight).Within(0.1, 20);
    fields.Field("agentClimb", settings.agentClimb).Within(0, 10);
    fields.Field("maxSlope", settings.maxSlope).Within(0, 89);
}

void NavigationMesh::OnFrame() {
    Graph& baking = GetGraph();
    if (!baking.baker.IsDone()) baking.baker.BakeNext(baking.mesh);
}

void NavigationMesh::FindWay(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
    corners.clear();
    // All tiles must be in before the flood: marks made on a partial mesh would lack later tiles,
    // and a marked start would keep them from being renewed.
    Graph& ways = GetGraph();
    while (!ways.baker.IsDone()) ways.baker.BakeNext(ways.mesh);

    const Graph::Spot start = ways.Nearest(from, TileBaker::walkableFlag);
    if (!start.polygon) return;
    ways.MarkReachableFrom(start.polygon);
    const Graph::Spot end = ways.Nearest(to, reachableFlag);
    if (!end.polygon) return;

    // The default filter admits any flag, which is enough since both ends are already on joined
    // ground.
    const dtQueryFilter anywhere;
    std::array<dtPolyRef, maxWayPolygons> polygons;
    std::array<Vec3, maxCorners> points;
    int polygonCount = 0, pointCount = 0;
    ways.query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &anywhere, polygons.data(),
                        &polygonCount, maxWayPolygons);
    ways.query.findStraightPath(&start.point.x, &end.point.x, polygons.data(), polygonCount, &points[0].x, nullptr,
                                nullptr, &pointCount, maxCorners);
    // Detour's first point is the start itself and is dropped, unless it is the only one, so that
    // an agent at its goal still gets a corner.
    if (pointCount > 0) corners.assign(points.begin() + (pointCount > 1 ? 1 : 0), points.begin() + pointCount);
}

NavigationMesh::Graph& NavigationMesh::GetGraph() {
    if (!graph) {
        // Position, area, layers and settings are read once; later changes have no effect. The
        // object's rotation is ignored.
        const Vec3 middle = GetObject().Position() + center;
        const Bounds area{middle - size / 2.f, middle + size / 2.f};
        graph = std::make_unique<Graph>(TileBaker(SceneryTriangles(GetWorld(), layers), area, settings));
    }
    return *graph;
}

}  // namespace brakvel
