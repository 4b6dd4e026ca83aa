/*
 * Runs a frame from start to end: waiting pictures are developed, the main camera's scene is
 * drawn, and the canvases go over it. The scene is gathered into one draw list that the shadow map
 * and the painter share, and that is emptied after the last pass. Whether the screen multisamples
 * is asked once, and the answer sets the shadow map's size, the painter's mode and whether the
 * scene takes the detour through the smoothed screen.
 */
#include "engine/render/Renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/core/RegularFile.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Darkroom.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/render/SmoothedScreen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Guard.h"

namespace brakvel {

namespace {

/// The window asks for samples only where a real GPU draws, so this also tells how much else can be afforded.
bool ScreenMultisamples() {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples > 1;
}

}  // namespace

struct Renderer::Parts {
    Parts(World& world, bool realGpu)
        : world(world), painter(realGpu), shadows(realGpu ? 2048 : 1024), canvas(world), multisampled(realGpu) {}

    // At least 1 by 1, so that a screen without area still gives valid texture and viewport sizes.
    glm::ivec2 Size() const { return glm::max(glm::ivec2(world.screenSize), 1); }
    void Gather(const Pose& eye);
    DrawStats DrawScene(const Camera& camera);

    World& world;
    DrawList list;
    ScenePainter painter;
    ShadowMap shadows;
    Sky sky;
    Skyline skyline;
    CanvasPainter canvas;
    bool multisampled;
    SmoothedScreen smoothed;
};

// A drawable that throws is reported and the others still submit, but what it had added by then
// stays in the list. The skyline comes last because it needs the screens they submitted.
void Renderer::Parts::Gather(const Pose& eye) {
    list.eye = eye;
    for (Drawable* drawable : world.Use<Stage>().Drawables()) {
        try {
            drawable->Submit(list);
        } catch (const std::exception& exception) {
            ReportFault(dynamic_cast<Component*>(drawable), exception);
        }
    }
    skyline.Reset(eye.position);
    for (const auto& screens : list.screens) skyline.Add(screens);
}

DrawStats Renderer::Parts::DrawScene(const Camera& camera) {
    const std::vector<Environment*>& environments = world.Use<Stage>().environments;
    const Atmosphere air = environments.empty() ? Atmosphere{} : environments.back()->atmosphere;
    // The view ends where the fog does: with a farClip of 1000 and a fogEnd of 300, the far plane
    // is at 300.
    const View view = View::Perspective(camera.GetObject().DrawnPose(), camera.HalfExtent(), camera.nearClip,
                                        std::min(camera.farClip, air.fogEnd), world.screenSize.y);
    Gather(view.eye);
    painter.Prepare(list);

    DrawStats stats;
    if (air.shadows) stats += shadows.Update(painter, list, air);
    // Only this copy carries the skyline, so the backdrop below, which uses the plain view, is not
    // tested against walls.
    View street = view;
    street.skyline = &skyline;
    const Pass pass{street, air, air.shadows ? &shadows.Lookup() : nullptr, true, world.time.now};
    // Must follow the shadow update, which leaves its own framebuffer and viewport set.
    BeginDrawing(multisampled ? 0 : smoothed.FramebufferFor(Size()), Size(), air.horizon);
    // Solids fill the depth first, so the backdrop fails the depth test wherever one stands. Veils
    // blend with what is behind them and so need both in place.
    stats += painter.PaintSolids(list, pass, camera.cullingMask);
    stats +=
        painter.PaintBackdrop(sky.Around(view, air, world.time.now), {.view = view, .atmosphere = air, .fog = false});
    stats += painter.PaintVeils(list, pass, camera.cullingMask);
    if (!multisampled) smoothed.Show();
    list.Clear();
    return stats;
}

Renderer::Renderer(World& world) : parts(std::make_unique<Parts>(world, ScreenMultisamples())) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
    // A clear obeys the scissor test and the depth mask, so either one left over from earlier
    // drawing would spoil it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // The exchange empties the stage's list first, so a picture is developed once, and one taken
    // meanwhile waits for the next frame.
    for (const auto& picture : std::exchange(parts->world.Use<Stage>().pictures, {})) Develop(*picture, parts->painter);

    DrawStats stats;
    if (const Camera* camera = Camera::Main(parts->world))
        stats = parts->DrawScene(*camera);
    else
        BeginDrawing(0, parts->Size(), black);
    return stats += parts->canvas.Paint();
}

void Renderer::Finish() { glFinish(); }

void Renderer::SavePng(const std::string& path) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Texture image = ReadPixels(parts->Size());
    for (Texture::Pixel& pixel : image.pixels) pixel[3] = 255;
    // The encoder delivers the image in pieces, which are collected here. The file is opened only
    // once the whole PNG is in memory, so a failed encoding does not touch it.
    std::string png;
    const auto take = [](void* into, void* bytes, int count) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
    };
    if (!stbi_write_png_to_func(take, &png, image.width, image.height, 4, image.pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
    RegularFile file(path, RegularFile::Mode::write);
    file.Write(png);
    file.Close();
}

}  // namespace brakvel
