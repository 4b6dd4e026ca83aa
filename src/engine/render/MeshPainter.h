#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Gl.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/View.h"

namespace brakvel {

/// Keeps the GPU's copies of meshes, and draws of each only what a view can see.
class MeshPainter {
public:
    /// Uploads the mesh ahead of its first showing.
    void Prepare(const DrawItem& item) { CopyOf(item); }
    /// With the program and the state that are set. Only the clusters within the item's draw distance of `watcher`.
    DrawStats Paint(const DrawItem& item, const View& view, const Vec3& watcher);
    void Sweep() { copies.Sweep(); }

private:
    struct Buffers {
        Buffers();
        void Fill(std::span<const PackedVertex> vertexData, std::span<const uint32_t> indexData, GLenum usage) const;

        gl::VertexArray array;
        gl::Buffer vertices, indices;
    };
    struct Copy {
        explicit Copy(const Mesh& mesh);

        Buffers buffers;
        PackedMesh::Layout layout;
    };

    const Copy& CopyOf(const DrawItem& item) { return copies.Of(item.mesh, *item.mesh); }
    DrawStats Stream(const Mesh& mesh);

    gl::Mirror<Mesh, Copy> copies;
    Buffers stream;
    std::vector<PackedVertex> streamed;
};

}  // namespace brakvel
