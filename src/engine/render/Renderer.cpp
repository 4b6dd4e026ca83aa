#include "engine/render/Renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/render/Camera.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Darkroom.h"
#include "engine/render/EdgeSmoother.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/render/Stage.h"
#include "engine/scene/Guard.h"

namespace brakvel {

namespace {

bool HasRealGpu() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::none_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                [&](const char* software) { return name.find(software) != name.npos; });
}

}  // namespace

struct Renderer::Parts {
    Parts(World& world, bool realGpu)
        : world(world), painter(realGpu), shadows(realGpu ? 2048 : 1024), smoother(realGpu), canvas(world) {}

    glm::ivec2 Size() const { return glm::max(glm::ivec2(world.screenSize), 1); }
    void Gather(const Pose& eye);
    DrawStats DrawScene(const Camera& camera);
    void DrawNothing() const;

    World& world;
    DrawList list;
    ScenePainter painter;
    ShadowMap shadows;
    Sky sky;
    EdgeSmoother smoother;
    CanvasPainter canvas;
};

void Renderer::Parts::Gather(const Pose& eye) {
    list.eye = eye;
    for (Drawable* drawable : world.Use<Stage>().Drawables()) {
        try {
            drawable->Submit(list);
        } catch (const std::exception& exception) {
            ReportFault(dynamic_cast<Component*>(drawable), exception);
        }
    }
}

DrawStats Renderer::Parts::DrawScene(const Camera& camera) {
    const std::vector<Environment*>& environments = world.Use<Stage>().environments;
    const Atmosphere air = environments.empty() ? Atmosphere{} : environments.back()->atmosphere;
    const View view = View::Perspective(camera.GetObject().DrawnPose(), camera.HalfExtent(), camera.nearClip,
                                        std::min(camera.farClip, air.fogEnd), world.screenSize.y);
    Gather(view.eye);
    painter.Prepare(list);

    DrawStats stats;
    if (air.shadows) stats += shadows.Update(painter, list, air);
    const Pass pass{view, air, air.shadows ? &shadows.Lookup() : nullptr, true, world.time.now};
    smoother.Begin(Size(), air.horizon);
    stats += painter.PaintSolids(list, pass, camera.cullingMask);
    stats += painter.PaintBackdrop(sky.Around(view, air, world.time.now), {.view = view, .atmosphere = air, .fog = false});
    stats += painter.PaintVeils(list, pass, camera.cullingMask);
    stats += smoother.End();
    list.Clear();
    return stats;
}

void Renderer::Parts::DrawNothing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Size().x, Size().y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Renderer::Renderer(World& world) : parts(std::make_unique<Parts>(world, HasRealGpu())) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const auto& picture : std::exchange(parts->world.Use<Stage>().pictures, {})) Develop(*picture, parts->painter);

    DrawStats stats;
    if (const Camera* camera = Camera::Main(parts->world))
        stats = parts->DrawScene(*camera);
    else
        parts->DrawNothing();
    return stats += parts->canvas.Paint();
}

void Renderer::Finish() { glFinish(); }

void Renderer::SavePng(const std::string& path) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Texture image = ReadPixels(parts->Size());
    for (Texture::Pixel& pixel : image.pixels) pixel[3] = 255;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), 0))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace brakvel
