#pragma once

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace brakvel {

/// Colour and depth to draw into, off the screen.
struct RenderTarget {
    explicit RenderTarget(const glm::ivec2& size);

    glm::ivec2 size;
    gl::Framebuffer framebuffer;
    gl::TextureName color;
    gl::Renderbuffer depth;
};

/// Binds a framebuffer, 0 for the screen's, and clears it.
void BeginDrawing(GLuint framebuffer, const glm::ivec2& size, const Color& background);
/// The pixels of the bound framebuffer, with the top row first.
Texture ReadPixels(const glm::ivec2& size);

}  // namespace brakvel
