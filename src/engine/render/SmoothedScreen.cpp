/*
 * Reads the drawn scene into memory, smooths it there, uploads it again and copies it to the
 * screen. Show needs the framebuffer from FramebufferFor to be still bound.
 */
#include "engine/render/SmoothedScreen.h"

namespace brakvel {

GLuint SmoothedScreen::FramebufferFor(const glm::ivec2& size) {
    if (!target || target->size != size) {
        target.emplace(size);
        image = Texture(size.x, size.y);
    }
    return target->framebuffer;
}

void SmoothedScreen::Show() {
    const int width = image.width, height = image.height;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    smoother.Smooth(image);
    glBindTexture(GL_TEXTURE_2D, target->color);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Only the drawing side changes, so the copy still reads from the scene's framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace brakvel
