/*
 * Turns loose faces, solids and ready meshes into vertices and indices, gathered in one batch for
 * each material. Each way in applies the brush's placement and colour, and reverses the winding
 * when the placement mirrors, so that fronts stay fronts. Solids also get smoothed normals through
 * Shading, and SharedVertex lets their faces use the same vertices where these agree. Finish works
 * out the bounds and hands the batches over as a model.
 */
#include "engine/geometry/MeshBuilder.h"

#include <glm/matrix.hpp>
#include <utility>

#include "engine/core/ColorBytes.h"

namespace brakvel {
namespace {

Vec3 Placed(const Mat4& placement, const Vec3& point) { return Vec3{placement * Vec4{point, 1}}; }
// A negative determinant means that the placement swaps left and right, which reverses the winding
// of each triangle.
bool Mirrors(const Mat4& placement) { return glm::determinant(glm::mat3{placement}) < 0; }

/// Unlike `Normalized`, it keeps the direction of the tiny area normal of a small face.
Vec3 Direction(const Vec3& vector) { return Length(vector) > 1e-12f ? vector / Length(vector) : Vec3{0}; }

/// Metres across the plane that the face lies nearest to, so that a texture tiles evenly.
Vec2 ProjectedUv(const Vec3& point, const Vec3& normal) {
    const Vec3 weight = glm::abs(normal);
    // Ties go to y first and then to z, so a face at an even slope still gets one definite plane.
    if (weight.y >= weight.x && weight.y >= weight.z) return {point.x, point.z};
    return {weight.x > weight.z ? point.z : point.x, point.y};
}

/// Adds a convex face as a fan, leaving out the triangles that have no area.
void AddFan(Mesh& mesh, std::span<const uint32_t> corners) {
    for (size_t last = 2; last < corners.size(); ++last) {
        const uint32_t a = corners[0], b = corners[last - 1], c = corners[last];
        const std::array triangle{mesh.vertices[a].position, mesh.vertices[b].position, mesh.vertices[c].position};
        // A face may repeat a corner: 5, 6, 7, 7 gives the triangle 5, 6, 7 and drops 5, 7, 7.
        if (Direction(AreaNormal(triangle)) != Vec3{0}) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
}

/// The normals of a solid's faces, and of their corners where neighbours are shaded as one surface.
class Shading {
public:
    // Angles are compared by their cosines: at a smoothAngle of 30 the least cosine is about 0.87,
    // so faces 20 degrees apart (0.94) blend and faces 40 apart (0.77) do not.
    Shading(const Solid& solid, float smoothAngle)
        : leastCosine(std::cos(Radians(smoothAngle))), facesAt(smoothAngle > 0 ? solid.points.size() : 0) {
        for (const auto& [corners, band] : solid.faces) {
            std::array<Vec3, 4> loop;
            std::ranges::transform(corners, loop.begin(), [&](uint32_t corner) { return solid.points[corner]; });
            const size_t face = faceNormals.size();
            faceNormals.push_back(Direction(AreaNormal(loop)));
            if (facesAt.empty()) continue;
            // Faces come in rising order, so looking at the last entry is enough to keep a
            // repeated corner from counting its face twice.
            for (const uint32_t corner : corners)
                if (facesAt[corner].empty() || facesAt[corner].back() != face) facesAt[corner].push_back(face);
        }
    }

    const Vec3& OfFace(size_t face) const { return faceNormals[face]; }
    Vec3 OfCorner(size_t face, uint32_t corner) const {
        if (facesAt.empty()) return faceNormals[face];
        // A trace of the face's own normal decides the direction when the neighbours' normals
        // cancel out. It is small enough not to show otherwise, yet above the limit in Direction.
        Vec3 sum = faceNormals[face] * 1e-9f;
        for (const size_t other : facesAt[corner])
            if (Dot(faceNormals[other], faceNormals[face]) >= leastCosine) sum += faceNormals[other];
        return Direction(sum);
    }

private:
    float leastCosine;
    std::vector<Vec3> faceNormals;
    std::vector<std::vector<size_t>> facesAt;  ///< by corner; empty for flat shading
};

/// The index of an equal vertex among those made for the same corner, else of a new one.
uint32_t SharedVertex(Mesh& mesh, std::vector<uint32_t>& made, const Vertex& vertex) {
    for (const uint32_t index : made) {
        const Vertex& other = mesh.vertices[index];
        // Normals within about 0.8 degrees count as equal. The position is the same for the whole
        // list, and the first vertex's uv is kept.
        if (Dot(other.normal, vertex.normal) > 0.9999f && other.color == vertex.color) return index;
    }
    made.push_back(static_cast<uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex);
    return made.back();
}

}  // namespace

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) { AddFlatFace(std::array{a, b, c}); }

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    AddFlatFace(std::array{a, b, c, d});
}

void MeshBuilder::AddFlatFace(std::span<const Vec3> corners) {
    const size_t count = corners.size();
    const bool mirrored = Mirrors(brush.placement);
    std::array<Vec3, 4> loop{};
    // Writing the corners backwards undoes the mirroring: 0, 1, 2 go to places 2, 1, 0. There is
    // room for four corners at most.
    for (size_t at = 0; at < count; ++at) loop[mirrored ? count - 1 - at : at] = Placed(brush.placement, corners[at]);
    const Vec3 normal = Direction(AreaNormal(std::span(loop).first(count)));
    // Leaving before MeshOf keeps a face without area from starting a batch.
    if (normal == Vec3{0}) return;

    Mesh& mesh = MeshOf(brush.material);
    std::array<uint32_t, 4> indices{};
    for (size_t at = 0; at < count; ++at) {
        indices[at] = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({loop[at], normal, ProjectedUv(loop[at], normal), ToBytes(brush.color)});
    }
    AddFan(mesh, std::span(indices).first(count));
}

void MeshBuilder::AddSolid(const Solid& solid, std::span<const Color> bands) {
    Solid placed = solid;
    Bounds bounds;
    for (Vec3& point : placed.points) bounds.Include(point = Placed(brush.placement, point));
    // This has to come before Shading, which takes its normals from the order of the corners.
    if (Mirrors(brush.placement)) placed.TurnInsideOut();

    const Shading shading(placed, brush.smoothAngle);
    Mesh& mesh = MeshOf(brush.material);
    // For each point of the solid, the vertices made from it so far; one point has several where
    // normals or colours differ.
    std::vector<std::vector<uint32_t>> madeAt(placed.points.size());
    for (size_t face = 0; face < placed.faces.size(); ++face) {
        if (shading.OfFace(face) == Vec3{0}) continue;
        // A copy, because the loop below replaces the solid's point indices with those of mesh
        // vertices.
        auto [corners, band] = placed.faces[face];
        // The colours repeat: with two of them, band 5 takes the second.
        const Color color = bands.empty() ? brush.color : bands[static_cast<size_t>(band) % bands.size()];
        for (uint32_t& corner : corners) {
            const Vec3& point = placed.points[corner];
            // The height is measured after placing. With a shade of 0.4 the light is 1 at the top,
            // 0.8 halfway and 0.6 at the foot.
            const float light = 1 - brush.shade * InverseLerp(bounds.max.y, bounds.min.y, point.y);
            const Vec3 normal = shading.OfCorner(face, corner);
            corner =
                SharedVertex(mesh, madeAt[corner],
                             {point, normal, brush.uv.value_or(ProjectedUv(point, normal)), ToBytes(color * light)});
        }
        AddFan(mesh, corners);
    }
}

void MeshBuilder::AddMesh(const Mesh& source) {
    Mesh& mesh = MeshOf(brush.material);
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scale: doubling x
    // turns (1, 1, 0) into the direction of (0.5, 1, 0).
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3{brush.placement}));
    const std::array<uint8_t, 4> tint = ToBytes(brush.color);
    for (Vertex vertex : source.vertices) {
        vertex.position = Placed(brush.placement, vertex.position);
        vertex.normal = Direction(turn * vertex.normal);
        // Bytes multiply as shares of 255: 128 by 128 gives 64, and a tint of 255 changes nothing.
        for (size_t channel = 0; channel < tint.size(); ++channel)
            vertex.color[channel] = static_cast<uint8_t>(vertex.color[channel] * tint[channel] / 255);
        mesh.vertices.push_back(vertex);
    }
    const size_t firstIndex = mesh.indices.size();
    for (const uint32_t index : source.indices) mesh.indices.push_back(first + index);
    if (Mirrors(brush.placement))
        std::reverse(mesh.indices.begin() + static_cast<ptrdiff_t>(firstIndex), mesh.indices.end());
}

void MeshBuilder::AddModel(const Model& model) {
    // The pieces overwrite the brush's material, which the scope puts back; placement and colour
    // still apply to them.
    const Scope scope(*this);
    for (const Model::Piece& piece : model.pieces) {
        brush.material = piece.material;
        AddMesh(*piece.mesh);
    }
}

Model MeshBuilder::Finish() {
    Model model;
    // The batches are taken out first, which leaves the builder ready for another model; the brush
    // stays as it is.
    for (auto& [material, mesh] : std::exchange(batches, {})) {
        if (mesh.indices.empty()) continue;
        for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
        model.bounds.Include(mesh.bounds.min);
        model.bounds.Include(mesh.bounds.max);
        model.pieces.push_back({std::make_shared<const Mesh>(std::move(mesh)), material});
    }
    return model;
}

Mesh& MeshBuilder::MeshOf(const Asset<Material>& material) {
    const auto found = std::ranges::find(batches, material, &Batch::material);
    // A new batch may move the others in memory, so a returned reference holds only until the next
    // new material.
    return found != batches.end() ? found->mesh : batches.emplace_back(Batch{material, {}}).mesh;
}

}  // namespace brakvel
