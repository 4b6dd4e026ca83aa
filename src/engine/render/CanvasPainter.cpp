/*
 * Rebuilds one mesh from all canvas elements in every `Paint`, sends it to the GPU and draws it
 * batch by batch, in the order of the batches. A batch takes its colour from its vertices alone,
 * or multiplies it by a texture or by the atlas of coverage. The GPU objects live in `Gpu`, so the
 * header needs no OpenGL. `Upload` must follow `Build`, since it sends what the mesh then holds.
 */
#include "engine/render/CanvasPainter.h"

#include "engine/render/Gl.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/CanvasSystem.h"

namespace brakvel {
namespace {

// Positions are in pixels and end up in -1..1: at a width of 1920, x = 480 becomes -0.5.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

// `solid` is declared by the preamble of each program, not here. As a constant it settles the
// choice when the shader is compiled.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() { result = solid ? tint : texture(picture, texel) * tint; })";

}  // namespace

struct CanvasPainter::Gpu {
    Gpu() {
        using Vertex = CanvasMesh::Vertex;
        glBindVertexArray(layout);
        // The attribute calls record the buffer bound at this moment, so it must be bound first.
        // `Upload` later replaces the buffer's contents but keeps its name, and the layout stays
        // valid.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        glBindVertexArray(0);

        // The atlas holds coverage alone; it is read as white with that alpha, so it shares the textures' shader.
        glBindTexture(GL_TEXTURE_2D, atlas);
        gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    void Upload() {
        Atlas& source = mesh.GetAtlas();
        glBindTexture(GL_TEXTURE_2D, atlas);
        // A new side needs new storage, which starts without contents; the rows are filled in
        // below. The side starts at 0, so the first real atlas gets its storage here too.
        if (std::exchange(atlasSide, source.Side()) != source.Side())
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasSide, atlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        if (const auto [first, end] = source.TakeChangedRows(); first < end)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, atlasSide, end - first, GL_RED, GL_UNSIGNED_BYTE,
                            source.Pixels().data() + first * atlasSide);

        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        const auto bytes = static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(CanvasMesh::Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, mesh.Vertices().data(), GL_STREAM_DRAW);
    }

    CanvasMesh mesh;
    gl::Program textured{vertexSource, fragmentSource, "const bool solid = false;\n"};
    gl::Program solid{vertexSource, fragmentSource, "const bool solid = true;\n"};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::TextureName atlas;
    gl::TextureCache textures;
    int atlasSide = 0;
};

CanvasPainter::CanvasPainter(World& world) : world(world), gpu(std::make_unique<Gpu>()) {}

// Defined here because `unique_ptr` can delete a `Gpu` only where the type is complete.
CanvasPainter::~CanvasPainter() = default;

DrawStats CanvasPainter::Paint() {
    gpu->mesh.Build(world.Use<CanvasSystem>().Elements(), world.screenSize);
    // Comes before the early return, so that copies of dead textures go even while no canvas shows
    // anything.
    gpu->textures.Sweep();
    if (gpu->mesh.Batches().empty()) return {};

    // The sampler uniform is never set and so reads unit 0, which must be the active one for the
    // binds below.
    glActiveTexture(GL_TEXTURE0);
    gpu->Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage. Half-clear over opaque gives 0.5 +
    // 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(gpu->layout);

    DrawStats stats;
    for (const CanvasMesh::Batch& batch : gpu->mesh.Batches()) {
        const gl::Program& program = batch.solid ? gpu->solid : gpu->textured;
        program.Use();
        // Uniforms belong to a program, so each one needs the size for itself.
        glUniform2f(program.Uniform("screenSize"), world.screenSize.x, world.screenSize.y);
        if (batch.texture)
            gpu->textures.Bind(batch.texture);
        else
            glBindTexture(GL_TEXTURE_2D, gpu->atlas);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        stats += {batch.count / 3, 1};
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    return stats;
}

}  // namespace brakvel
