#pragma once

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace brakvel {

/// Colour and depth to draw into, off the screen.
struct RenderTarget {
    /// With `samples` above 0 the colour is multisampled and must be blitted out; else it is the texture `color`.
    RenderTarget(const glm::ivec2& size, int samples);

    /// Binds and clears it.
    void Begin(const Color& background) const;

    glm::ivec2 size;
    gl::Framebuffer framebuffer;
    gl::TextureName color;
    gl::Renderbuffer sampledColor, depth;
};

/// The pixels of the bound framebuffer, with the top row first.
Texture ReadPixels(const glm::ivec2& size);

}  // namespace brakvel
