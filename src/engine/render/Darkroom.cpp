/*
 * Renders a picture at three times its size on a clear ground, reads it back and shrinks it into
 * the texture on the CPU, which smooths its edges. The picture holds its texture weakly, so one
 * whose texture has died is skipped before any drawing.
 */
#include "engine/render/Darkroom.h"

#include "engine/render/RenderTarget.h"

namespace brakvel {

namespace {

constexpr int oversampling = 3;

/// The mean of a block of pixels. The clear ones thin the alpha, and do not darken the colour.
Texture::Pixel Averaged(const Texture& large, int x, int y) {
    glm::ivec3 sum(0);
    int covered = 0;
    for (int sample = 0; sample < oversampling * oversampling; ++sample) {
        // `sample` runs through the block row by row: 5 is column 2 of row 1.
        const auto [r, g, b, a] =
            large.At(x * oversampling + sample % oversampling, y * oversampling + sample / oversampling);
        if (a == 0) continue;
        sum += glm::ivec3(r, g, b);
        ++covered;
    }
    const glm::u8vec3 mean = sum / std::max(covered, 1);
    // With 3 of 9 samples covered the alpha is 85, while the colour is the mean of those 3 alone.
    // A sample that is only partly clear counts as covered.
    return {mean.r, mean.g, mean.b, static_cast<uint8_t>(255 * covered / (oversampling * oversampling))};
}

Atmosphere Studio(const View& view) {
    Atmosphere studio;
    // Turns with the viewer, so that objects are lit from the same side whatever the direction of
    // the view.
    studio.sunHeading = EulerAngles(view.eye.rotation).y + 215;  // over the viewer's left shoulder
    studio.sunHeight = 40;
    studio.skyLight = {0.72f, 0.75f, 0.85f};
    return studio;
}

}  // namespace

void Develop(const Picture& picture, ScenePainter& painter) {
    const Asset<Texture> texture = picture.texture.lock();
    if (!texture) return;
    const RenderTarget target(glm::ivec2(texture->width, texture->height) * oversampling);
    BeginDrawing(target.framebuffer, target.size, black.WithAlpha(0));
    const Atmosphere studio = Studio(picture.view);
    painter.PaintSolids(picture.list, {.view = picture.view, .atmosphere = studio, .fog = false});
    const Texture large = ReadPixels(target.size);
    for (int y = 0; y < texture->height; ++y)
        for (int x = 0; x < texture->width; ++x) texture->At(x, y) = Averaged(large, x, y);
    texture->MarkChanged();
}

}  // namespace brakvel
