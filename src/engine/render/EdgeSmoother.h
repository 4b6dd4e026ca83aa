#pragma once

#include "engine/render/DrawStats.h"
#include "engine/render/RenderTarget.h"

namespace brakvel {

/// For a screen that does not multisample: takes the scene off the screen, and blurs it along its jagged edges.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Binds a cleared target of that size for the scene.
    void Begin(const glm::ivec2& size, const Color& background);
    /// Puts the scene into the default framebuffer, and leaves that bound.
    DrawStats End();

private:
    std::unique_ptr<RenderTarget> scene;
    gl::Program program;
    gl::VertexArray noVertices;
};

}  // namespace brakvel
