/*
 * Sets up off-screen targets and moves pixels from OpenGL into memory. It all works on the bound
 * framebuffer: the constructor leaves its new one bound, BeginDrawing chooses one, and ReadPixels
 * reads whichever is bound when it is called.
 */
#include "engine/render/RenderTarget.h"

namespace brakvel {

RenderTarget::RenderTarget(const glm::ivec2& size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void BeginDrawing(GLuint framebuffer, const glm::ivec2& size, const Color& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Texture ReadPixels(const glm::ivec2& size) {
    Texture image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, so rows trade places from the outside in. Of 5 rows, 0
    // and 1 swap with 4 and 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    return image;
}

}  // namespace brakvel
