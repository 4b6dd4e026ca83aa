#pragma once

#include <optional>

#include "engine/render/EdgeSmoother.h"
#include "engine/render/RenderTarget.h"

namespace brakvel {

/// The scene's way to a screen that does not multisample.
class SmoothedScreen {
public:
    /// What to draw the scene into.
    GLuint FramebufferFor(const glm::ivec2& size);
    /// Smooths the scene's edges and copies it to the default framebuffer, which it leaves bound.
    void Show();

private:
    std::optional<RenderTarget> target;
    Texture image;
    EdgeSmoother smoother;
};

}  // namespace brakvel
