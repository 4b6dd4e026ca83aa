/*
 * Cuts a mesh into clusters and writes them at several levels of detail into one pair of vertex
 * and index lists. Split reorders the triangles in place, LevelWriter then stores them as they
 * are, and after that with vertices welded in ever larger cells. Every level holds the same
 * clusters in the same order, so a cluster's number finds both its box and its indices at any
 * level.
 */
#include "engine/render/PackedMesh.h"

#include <span>

#include "engine/render/Welding.h"

namespace brakvel {

namespace {

constexpr size_t clusterTriangles = 200;
constexpr float clusterSize = 8;  ///< metres; what is smaller is seen or missed as a whole
constexpr size_t trianglesWorthCoarsening = 60;
constexpr float worthwhileShare = 0.75f;  ///< of the triangles of the level before

struct Triangle {
    std::array<uint32_t, 3> corners;
    Vec3 centre;
};
using Cluster = std::span<Triangle>;

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.indices.size() / 3);
    // Leaves out an incomplete triple at the end.
    for (size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        Triangle triangle{{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]}, Vec3(0)};
        for (const uint32_t corner : triangle.corners) triangle.centre += mesh.vertices[corner].position / 3.f;
        triangles.push_back(triangle);
    }
    return triangles;
}

/// Halves the triangles across their longest side until the pieces are small. Each piece keeps its triangles' order.
void Split(Cluster triangles, std::vector<Cluster>& clusters) {
    // Measured over the centres, not the corners: if they spread over at least 8 m, the middle has
    // some on both sides, so neither half is empty and the recursion ends.
    Bounds centres;
    for (const Triangle& triangle : triangles) centres.Include(triangle.centre);
    const Vec3 size = centres.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
    // Either limit is enough to stop: 1000 triangles within 5 m stay together, and so do 150
    // spread over a kilometre. An empty mesh gives one empty cluster.
    if (triangles.size() <= clusterTriangles || size[axis] < clusterSize) return clusters.push_back(triangles);

    const float middle = centres.Center()[axis];
    const auto isLow = [&](const Triangle& triangle) { return triangle.centre[axis] < middle; };
    const auto high = std::stable_partition(triangles.begin(), triangles.end(), isLow);
    Split({triangles.begin(), high}, clusters);
    Split({high, triangles.end()}, clusters);
}

Bounds BoundsOf(const Mesh& mesh, Cluster cluster) {
    Bounds bounds;
    for (const Triangle& triangle : cluster)
        for (const uint32_t corner : triangle.corners) bounds.Include(mesh.vertices[corner].position);
    return bounds;
}

// A triangle with two corners in one cell has shrunk to a line or a point.
bool Survives(const Triangle& triangle, const Welding& welding) {
    const auto [a, b, c] = triangle.corners;
    const std::vector<uint32_t>& cell = welding.cellOf;
    return cell[a] != cell[b] && cell[b] != cell[c] && cell[c] != cell[a];
}

/// Adds levels to a packed mesh. Vertices are stored in the order of their first use, so that a cluster's lie
/// together, and a level shares with the one before it those that it does not move.
class LevelWriter {
public:
    LevelWriter(PackedMesh& packed, const Mesh& mesh)
        : packed(packed), mesh(mesh), placeOf(mesh.vertices.size(), unplaced) {}

    void Add(const std::vector<Cluster>& clusters, const Welding* welding, float error) {
        // Levels follow each other in the same index list, so a level starts where the last one
        // ended. Two clusters of 300 and 150 indices give starts of 0, 300 and 450; one that loses
        // all its triangles gets two equal starts.
        PackedMesh::Level level{error, {static_cast<uint32_t>(packed.indices.size())}};
        for (const Cluster& cluster : clusters) {
            for (const Triangle& triangle : cluster) {
                if (welding && !Survives(triangle, *welding)) continue;
                for (const uint32_t corner : triangle.corners)
                    AddCorner(corner,
                              welding ? welding->centres[welding->cellOf[corner]] : mesh.vertices[corner].position);
            }
            level.starts.push_back(static_cast<uint32_t>(packed.indices.size()));
        }
        packed.layout.levels.push_back(std::move(level));
    }

private:
    static constexpr uint32_t unplaced = ~0u;

    void AddCorner(uint32_t vertex, const Vec3& position) {
        uint32_t& place = placeOf[vertex];
        // A vertex is stored again only when this level moves it. `place` then names the new one,
        // which the level's other triangles reuse. The copy keeps its own normal, uv and colour,
        // even where several vertices now share a position.
        if (place == unplaced || packed.vertices[place].position != position) {
            place = static_cast<uint32_t>(packed.vertices.size());
            packed.vertices.emplace_back(Pack(mesh, vertex)).position = position;
        }
        packed.indices.push_back(place);
    }

    PackedMesh& packed;
    const Mesh& mesh;
    std::vector<uint32_t> placeOf;
};

}  // namespace

PackedVertex Pack(const Mesh& mesh, size_t vertex) {
    const auto& [position, normal, uv, color] = mesh.vertices[vertex];
    // Clamped first, since a value beyond 1 would not fit the byte. 1 becomes 127, and 0.5 becomes
    // 63.
    const auto signedByte = [](float value) { return static_cast<int8_t>(Clamp(value, -1, 1) * 127); };
    const SkinWeight weight = mesh.skin.empty() ? SkinWeight{} : mesh.skin[vertex];
    return {position,
            uv,
            {signedByte(normal.x), signedByte(normal.y), signedByte(normal.z), 0},
            color,
            {weight.bones[0], weight.bones[1], static_cast<uint8_t>(Clamp01(weight.blend) * 255), 0}};
}

PackedMesh::PackedMesh(const Mesh& mesh) {
    std::vector<Triangle> triangles = TrianglesOf(mesh);
    std::vector<Cluster> clusters;
    Split(triangles, clusters);
    for (const Cluster& cluster : clusters) layout.clusters.push_back(BoundsOf(mesh, cluster));
    LevelWriter levels(*this, mesh);
    // With an error of 0 this level is what LevelFor falls back on, so it must come first.
    levels.Add(clusters, nullptr, 0);

    size_t count = triangles.size();
    for (const float cellSize : {0.02f, 0.045f, 0.1f, 0.22f, 0.5f, 1.1f}) {
        if (count < trianglesWorthCoarsening) break;
        // Welds the original vertices each time, so the errors of the levels do not add up.
        const Welding welding(mesh.vertices, cellSize);
        const size_t left = std::ranges::count_if(triangles, [&](const Triangle& t) { return Survives(t, welding); });
        // From 1000 triangles, a cell size that leaves 800 is skipped and the next is tried
        // against the same 1000. If that leaves 600 it is added, and the one after may leave at
        // most 450.
        if (static_cast<float>(left) > worthwhileShare * static_cast<float>(count)) continue;
        levels.Add(clusters, &welding, cellSize);
        count = left;
    }
}

const PackedMesh::Level& PackedMesh::Layout::LevelFor(float detail) const {
    size_t index = levels.size() - 1;
    while (index > 0 && levels[index].error > detail) --index;
    return levels[index];
}

}  // namespace brakvel
