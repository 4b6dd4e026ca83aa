#include "ServicesPlay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Control.h"
#include "services/GadsmePlacement.h"

namespace brakvel {

namespace {

constexpr const char* bannerAndNative = R"({"remote": {
    "dataAdsConfig": {"ConfigBanner": {"IsShow": true}}, "ads_config_native": {"ListId": ["native"]}}})";

/// A disabled button counts; a bar that only shows progress does not.
bool IsControl(const Object& object) {
    const auto* listener = object.Get<PointerListener>();
    return object.Get<Control>() || (listener && listener->AcceptsPointer());
}

/// With every panel and popup switched on at once. A backdrop that takes drags or taps anywhere does not count.
std::set<std::string> ControlsUnderAds(World& world, const Vec2& screen) {
    // Set before the elements are asked for, since their bounds depend on it. It stays set when
    // the function returns.
    world.screenSize = screen;
    const std::vector<Element> elements = world.Use<CanvasSystem>().Elements();
    std::set<std::string> covered;
    for (const Element& strip : elements) {
        // The strips are known by name: an object "Strip" under a root that starts with "Test",
        // such as `TestBanner`. Renaming either would leave nothing to compare.
        if (strip.object->Name() != "Strip" || !strip.object->Root().Name().starts_with("Test")) continue;
        for (const Element& element : elements) {
            const Rect bounds = element.VisibleBounds();
            // The margin of 1 allows for rounding: on a 1280 by 720 screen, 1279 by 719 is still a
            // backdrop. A control that fills only the width is not one.
            const bool isBackdrop = bounds.Size().x >= screen.x - 1 && bounds.Size().y >= screen.y - 1;
            if (IsControl(*element.object) && !isBackdrop && !bounds.Intersected(strip.VisibleBounds()).IsEmpty())
                covered.insert(element.object->Path());
        }
    }
    return covered;
}

}  // namespace

TEST(AdSpaces, TheBannerAndTheNativeOverlayCoverNoControlInAnyScene) {
    Play play(Returning("", bannerAndNative));
    World& world = play.GetWorld();
    // Without both overlays on screen the comparison below would find nothing and pass.
    ASSERT_TRUE(play.Until([&] { return world.FindNamed("TestBanner") && world.FindNamed("TestNativeOverlay"); }, 5));

    for (const std::string& scene : world.scenes.Names()) {
        world.scenes.Open(scene);
        play.Step(0.5f);
        // The overlay must have come along into the newly opened scene.
        ASSERT_TRUE(play.Shows("A native ad would be here")) << scene;
        for (Canvas* canvas : world.FindAll<Canvas>(true))
            if (canvas->Name() != "Notices")
                canvas->GetObject().ForEachInTree([](Object& object) { object.SetActive(true); });
        world.time.realNow += 2;  // past the entrances, without a frame in which the game could put things away
        // Shapes of 4:3, 16:9 and 21:9, as the layout moves with the shape.
        for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}})
            EXPECT_THAT(ControlsUnderAds(world, screen), testing::IsEmpty()) << scene << " at width " << screen.x;
    }
}

TEST(AdSpaces, TheTextsOfTheLocalScreensFitInEveryLanguage) {
    for (const char* language :
         {"LoadingManager.ChooseEng", "LoadingManager.ChooseSpain", "LoadingManager.ChoosePor"}) {
        Play play({.size = {1024, 768}});
        play.TapWhenReady(language);
        // All of them are put up at once, so a single look covers every text.
        for (const char* screen : {"testAd", "banner", "nativeOverlay", "consent", "review"})
            play.GetWorld().Instantiate(Format("ui/local/{}", screen));
        play.Step(0.4f);
        EXPECT_THAT(play.GetWorld().Use<CanvasSystem>().OverflowingTexts(), testing::IsEmpty());
    }
}

TEST(AdSpaces, BoardsStandInEveryMapAndGetAPosterWhenThereIsFill) {
    for (const char* scene : {"Free 1", "Free 2", "City", "Dirt", "Free"}) {
        // The 3 s of latency leave time to note the vacant model before the poster replaces it.
        Play play(Returning(scene, R"({"ads": {"units": {"billboard": {"latency": 3}}}})"));
        ASSERT_TRUE(play.Until([&] { return play.GetWorld().FindFirst<GadsmePlacement>() != nullptr; }, 2)) << scene;
        const Handle<MeshRenderer> poster = play.GetWorld().FindFirst<GadsmePlacement>()->poster;
        const Asset<Model> vacant = poster->model;
        // A changed model is the sign that the poster arrived; which picture it shows does not
        // matter.
        EXPECT_TRUE(play.Until([&] { return poster->model != vacant; }, 4)) << scene;
    }
}

}  // namespace brakvel
