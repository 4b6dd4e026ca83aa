/*
 * Renders small scenes into an offscreen window and judges them by the colour of single pixels.
 * The fixture supplies a world with white ground, a sun and a camera; a test adds objects, and
 * SeenAt runs a frame, draws, and reads back the pixel where a world point appears. Colour checks
 * are loose thresholds, since light and shading shift the exact values.
 */
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

// The world, the window and the pixels read back share this size, so that projected points index
// the image directly.
constexpr Vec2 screen{320, 180};

/// White ground under a sun in the east, 45 degrees up, seen from the south.
class RendererTest : public testing::Test, protected TestWorld {
protected:
    using TestWorld::Run;

    RendererTest() {
        world.screenSize = screen;
        Make(R"({"Environment": {"sunHeading": 90, "sunHeight": 45, "clouds": 0},
                 "MeshRenderer": {"model": {"plane": [2000, 2000]}}})");
    }

    // Running a frame first lets changes made since the last look take effect, so each call also
    // moves the world's time on. The result is whatever is frontmost at that pixel, not
    // necessarily something at `point`.
    Texture::Pixel SeenAt(const Vec3& point) {
        Run();
        renderer.Draw();
        const Vec3 pixel = camera.WorldToScreen(point);
        // WorldToScreen counts y from the bottom while image rows count from the top, hence the
        // flip.
        return ReadPixels(screen).At(static_cast<int>(pixel.x), static_cast<int>(screen.y - pixel.y));
    }
    // Lit ground is nearly white, so a red channel below 200 means shadow.
    bool IsShaded(const Vec3& point) { return SeenAt(point)[0] < 200; }
    static bool IsRed(const Texture::Pixel& pixel) { return pixel[0] > 120 && pixel[1] < 60; }
    static bool IsGreen(const Texture::Pixel& pixel) { return pixel[1] > 90 && pixel[0] < 40; }

    Camera& camera = *Make(R"({"position": [0, 8, -8], "rotation": [25, 0, 0], "Camera": {}})").Get<Camera>();
    // Members are built in the order they are declared and destroyed in reverse, so the window
    // exists for the whole life of the renderer.
    Window window{"", screen, Window::Kind::offscreen};
    Renderer renderer{world};
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunNearAndFarAndFollowTheirCasters) {
    for (const float z : {2.f, 45.f}) {
        // With the sun 45 degrees up in the east, a slab 5 m high throws its shadow 5 m to the
        // west: from x = 0 to -5, and from x = 10 to 5. The two values of z try it near the camera
        // and far off.
        Object& slab = Make(R"({"MeshRenderer": {"model": {"box": [4, 0.2, 8]}}})", {.position = Vec3{0, 5, z}});
        EXPECT_TRUE(IsShaded({-5, 0, z})) << z;
        EXPECT_FALSE(IsShaded({5, 0, z})) << z;
        slab.SetPosition({10, 5, z});
        EXPECT_FALSE(IsShaded({-5, 0, z})) << z;
        EXPECT_TRUE(IsShaded({5, 0, z})) << z;
        slab.Destroy();
        EXPECT_FALSE(IsShaded({5, 0, z})) << z;
    }
}

TEST_F(RendererTest, ShowsOnlyTheLayersOfTheMaskWithinTheDrawDistance) {
    Object& box = Make(R"({"layer": "riderHead", "MeshRenderer": {"model": {"box": [2, 2, 2], "color": "#ff0000"}}})");
    // A box 2 m high around the origin has its top at y = 1, so upAxis, taken as a point, lies on
    // it.
    EXPECT_TRUE(IsRed(SeenAt(upAxis)));
    camera.cullingMask = {~LayerMask::Only(box.Layer()).bits};
    EXPECT_FALSE(IsRed(SeenAt(upAxis)));
    camera.cullingMask = allLayers;
    // The camera at (0, 8, -8) is about 11.3 m from the box, beyond a draw distance of 5.
    box.Get<MeshRenderer>()->drawDistance = 5;
    EXPECT_FALSE(IsRed(SeenAt(upAxis)));
}

TEST_F(RendererTest, ASharedMaterialRecoloursWhatWearsItAndKeepsItsColour) {
    // Dark lies 1 cm below Glow and covers the white ground, whose red would otherwise spoil the
    // check for green.
    Make(R"({"MeshRenderer": {"model": {"box": [2, 2, 2], "material": "materials/glossy"}},
             "children": {"Glow": {"position": [4, 0.02, 0], "MeshRenderer": {
                 "model": {"plane": [3, 3], "material": "materials/effects#underglow"}}},
                 "Dark": {"position": [4, 0.01, 0], "MeshRenderer": {"model": {"plane": [3, 3], "color": "black"}}}}})");
    const auto material = [&](const char* path) { return world.resources.Load<Material>(path); };
    // The materials are changed after the objects were made, so the new colours appear only if the
    // renderers share the loaded material instead of a copy.
    material("materials/glossy")->color = {1, 0, 0};
    material("materials/effects#underglow")->SetColor("_EmisColor", {0, 1, 0});
    EXPECT_TRUE(IsRed(SeenAt(upAxis)));
    EXPECT_TRUE(IsGreen(SeenAt({4, 0, 0})));
    // Neither drawing nor the change to the other material may add this property to glossy.
    EXPECT_FALSE(material("materials/glossy")->HasColor("_EmisColor"));
}

TEST_F(RendererTest, ANewMeshIsNeverMistakenForADeadOne) {
    // A new mesh may be given the memory of the one just destroyed. Alternating green and red
    // makes it visible if anything kept for the old mesh is used for the new one.
    for (int round = 0; round < 4; ++round) {
        const bool red = round % 2;
        Object& box = Make(Format(R"({{"MeshRenderer": {{"model": {{"box": [2, 2, 2], "color": "{}"}}}}}})",
                                  red ? "#ff0000" : "#00ff00"));
        EXPECT_EQ(IsRed(SeenAt(upAxis)), red);
        box.Destroy();
        Run();
    }
}

TEST_F(RendererTest, ATintFadesASolidMeshAndAtNothingHidesIt) {
    auto& box = *Make(R"({"MeshRenderer": {"model": {"box": [2, 2, 2], "color": "#ff0000"}}})").Get<MeshRenderer>();
    const auto seen = [&](float alpha) {
        box.tint.a = alpha;
        return SeenAt(upAxis);
    };
    // The three looks happen in the order written. The last shows what lies behind the box, so
    // half alpha should come close to the mean of the other two.
    const Texture::Pixel solid = seen(1), faded = seen(0.5f), gone = seen(0);
    EXPECT_TRUE(IsRed(solid));
    EXPECT_FALSE(IsRed(gone));
    for (const int channel : {0, 1}) EXPECT_NEAR(faded[channel], (solid[channel] + gone[channel]) / 2, 30) << channel;
}

TEST_F(RendererTest, ALongMeshIsDrawnOnlyWhereItIsSeen) {
    // The row of boxes runs from x = -1000 in steps of 2, so box 500 stands at x = 0 with its top
    // at 0.5.
    Make(R"({"MeshRenderer": {"model": {"box": [1, 1, 1], "at": [-1000, 0, 0], "color": "#ff0000",
                                        "repeat": {"count": 1000, "step": [2, 0, 0]}}}})");
    EXPECT_TRUE(IsRed(SeenAt({0, 0.5f, 0})));
    // A thousand boxes of 12 triangles make 12000. Staying under a quarter of that requires the
    // mesh to be culled in parts, not as a whole.
    EXPECT_LT(renderer.Draw().triangles, 12000 / 4);
}

TEST_F(RendererTest, AnOutlineRimsItsModelWhileEnabled) {
    Object& ball = Make(R"({"position": [0, 2, 0], "Outline": {"color": "#00ff00", "width": 0.5},
                            "MeshRenderer": {"model": {"sphere": 1, "color": "#ff0000"}}})");
    EXPECT_TRUE(IsRed(SeenAt({0, 2, 0})));
    // This point lies beside the ball itself, within the rim that the outline adds.
    EXPECT_TRUE(IsGreen(SeenAt({1.2f, 2, 0})));
    ball.Get<Outline>()->SetEnabled(false);
    EXPECT_FALSE(IsGreen(SeenAt({1.2f, 2, 0})));
}

TEST_F(RendererTest, ABurstOfParticlesShowsDiesAndCanBePlayedAgain) {
    auto& burst = *Make(R"({"position": [0, 2, 0], "ParticleSystem": {"material": "materials/effects#clod",
        "playOnEnable": false, "burst": 3, "speed": 0, "size": 1, "colorOverLife": [[0, "#ff0000"]]}})")
                       .Get<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        // In the first round this shows that the burst waits for Play, in the second that the
        // earlier particles have died.
        EXPECT_FALSE(IsRed(SeenAt({0, 2, 0})));
        burst.Play();
        EXPECT_TRUE(IsRed(SeenAt({0, 2, 0})));
        Run(1.1f);
    }
}

TEST_F(RendererTest, APictureShowsItsSubjectUprightOnAClearGround) {
    const auto subject = Template::Load(Json::Parse(R"({"MeshRenderer": {"model": {"parts": [
        {"box": [1, 1, 1], "color": "#00ff00"}, {"box": [1, 1, 1], "at": [0, 1, 0], "color": "#ff0000"}]}}})",
                                                    "test"),
                                        world.resources);
    const Asset<Texture> picture = TakePicture(world, *subject, {.width = 64, .height = 32});
    EXPECT_FALSE(IsRed(SeenAt(upAxis))) << "the subject must not stay in the scene";
    // Row 9 is in the upper half of the picture and row 24 in the lower, so red over green means
    // that it is not upside down. An alpha of 0 beside the boxes shows the empty background.
    EXPECT_TRUE(IsRed(picture->At(32, 9)));
    EXPECT_TRUE(IsGreen(picture->At(32, 24)));
    EXPECT_EQ(picture->At(32, 24)[3], 255);
    EXPECT_EQ(picture->At(5, 16)[3], 0);
}

TEST_F(RendererTest, ScreenPointsAndRaysAgreeAndMirrorBehindTheCamera) {
    const Vec3 point{3, 1, 6};
    const Vec3 pixel = camera.WorldToScreen(point);
    const Ray ray = camera.RayThrough(Vec2(pixel));
    EXPECT_GT(pixel.x, screen.x / 2);
    EXPECT_LT(AngleBetween(ray.direction, point - ray.origin), 0.1f);

    // The camera looks along positive z from z = -8, so this point is behind it. Dividing by a
    // negative depth mirrors x into the left half, which is why a caller has to check z before
    // using x and y.
    const Vec3 behind = camera.WorldToScreen({3, 8, -20});
    EXPECT_LT(behind.z, 0);
    EXPECT_LT(behind.x, screen.x / 2);
}

}  // namespace
}  // namespace brakvel
