/*
 * Draws one item at a time and returns what it cost in triangles and calls. A lasting mesh is
 * drawn from its kept copy, cluster by cluster: each is tested against distance and view, then
 * drawn at a level of detail that suits its distance. A fleeting mesh is packed and uploaded at
 * every call and drawn whole. Both paths end in a RangeDrawer.
 */
#include "engine/render/MeshPainter.h"

namespace brakvel {

namespace {

constexpr float detailPixels = 1.6f;  ///< what covers fewer is left out

/// Joins ranges of indices that follow each other into single calls.
class RangeDrawer {
public:
    // Ranges 0 to 300 and 300 to 450 become one call of 450 indices; a range that starts at 900
    // first flushes them.
    void Add(uint32_t from, uint32_t to) {
        if (from != end) {
            Flush();
            begin = from;
        }
        end = to;
    }
    DrawStats Flush() {
        // Also true before the first Add, so a first range that starts past 0 makes no empty call.
        if (begin == end) return stats;
        const auto count = static_cast<GLsizei>(end - begin);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(begin * sizeof(uint32_t)));
        begin = end;
        return stats += {count / 3, 1};
    }

private:
    uint32_t begin = 0, end = 0;
    DrawStats stats;
};

}  // namespace

MeshPainter::Buffers::Buffers() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    constexpr size_t stride = sizeof(PackedVertex);
    gl::Attribute(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    gl::Attribute(1, 4, GL_BYTE, stride, offsetof(PackedVertex, normal));
    gl::Attribute(2, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, color));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, skin));
}

void MeshPainter::Buffers::Fill(std::span<const PackedVertex> vertexData, std::span<const uint32_t> indexData,
                                GLenum usage) const {
    // The element buffer's binding belongs to the vertex array, so this line also selects
    // `indices`. The array buffer's does not, and is bound by itself.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData.size_bytes()), vertexData.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexData.size_bytes()), indexData.data(), usage);
}

MeshPainter::Copy::Copy(const Mesh& mesh) {
    PackedMesh packed(mesh);
    buffers.Fill(packed.vertices, packed.indices, GL_STATIC_DRAW);
    layout = std::move(packed.layout);
}

DrawStats MeshPainter::Paint(const DrawItem& item, const View& view, const Vec3& watcher) {
    if (item.fleeting) return Stream(*item.mesh);
    const auto& [buffers, layout] = CopyOf(item);
    glBindVertexArray(buffers.array);
    const Mat4& matrix = item.matrix;
    // The longest column is the largest scale. At scale 2 an error of 0.04 in the mesh shows as
    // 0.08 in the world, hence the division below.
    const float scale = std::max({Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))});
    // The clusters' boxes describe the mesh at rest and say nothing of where bones carry it, so a
    // skinned mesh is tested by the item's box.
    const bool whole = layout.clusters.size() == 1 || item.boneCount > 0;
    RangeDrawer ranges;
    for (size_t cluster = 0; cluster < layout.clusters.size(); ++cluster) {
        const Bounds bounds = whole ? item.bounds : Transformed(layout.clusters[cluster], matrix);
        const float distance = Distance(bounds, watcher);
        if (distance > item.drawDistance || !view.Shows(bounds)) continue;
        const PackedMesh::Level& level = layout.LevelFor(detailPixels * view.PixelSize(distance) / scale);
        ranges.Add(level.starts[cluster], level.starts[cluster + 1]);
    }
    return ranges.Flush();
}

DrawStats MeshPainter::Stream(const Mesh& mesh) {
    streamed.clear();
    for (size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) streamed.push_back(Pack(mesh, vertex));
    stream.Fill(streamed, mesh.indices, GL_STREAM_DRAW);
    RangeDrawer ranges;
    ranges.Add(0, static_cast<uint32_t>(mesh.indices.size()));
    return ranges.Flush();
}

}  // namespace brakvel
