#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/RenderTarget.h"

namespace brakvel {

/// The scene's way to the screen, without jagged edges. A real GPU multisamples; for a software rasteriser that is too
/// slow, so there the finished picture is blurred along its edges.
class EdgeSmoother {
public:
    explicit EdgeSmoother(bool multisample);

    /// Binds a cleared target of that size for the scene.
    void Begin(const glm::ivec2& size, const Color& background);
    /// Puts the scene into the default framebuffer, and leaves that bound.
    DrawStats End();

private:
    bool multisample;
    std::unique_ptr<RenderTarget> scene, resolved;
    gl::Program program;
    gl::VertexArray noVertices;
};

}  // namespace brakvel
