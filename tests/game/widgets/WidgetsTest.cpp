/*
 * Puts one widget at a time on a canvas, feeds it taps, held pointers, keys or direct calls, lets
 * frames run and checks its state, its size or the events it raised. Several waits are chosen to
 * land in the middle of a movement or just past its end, so their lengths matter.
 */
#include "engine/ui/Slider.h"
#include "game/widgets/AutoHide.h"
#include "game/widgets/SliderLerp.h"
#include "game/widgets/SliderPro.h"
#include "game/widgets/Switch.h"
#include "game/widgets/ToggleSwitch.h"
#include "game/widgets/UiInputButton.h"
#include "support/CanvasWorld.h"

namespace brakvel {
namespace {

constexpr Vec2 center{960, 540};

TEST(AutoHide, CallsBackOnlyWhenItHidesItselfAndGivesEachShowingItsFullTime) {
    CanvasWorld canvas(R"("Notice": {"active": false, "AutoHide": {"time": 1}})");
    AutoHide& notice = canvas.Get<AutoHide>("Notice");
    // The countdown must run in real time, since game time stands still here.
    canvas.world.time.scale = 0;
    int calls = 0;
    for (int showing = 0; showing < 2; ++showing) {
        notice.Close();
        notice.Show([&] { ++calls; });
        notice.Hide();
        canvas.Run(0.8f);
    }
    // 1.6 seconds have gone by since the first showing but 0.8 since the second, whose full second
    // is not over; closing the first dropped its callback.
    EXPECT_TRUE(notice.IsLive());
    EXPECT_EQ(calls, 0);
    canvas.Run(0.3f);
    EXPECT_FALSE(notice.IsLive());
    EXPECT_EQ(calls, 1);
}

TEST(ToggleSwitch, TurnsBackInMidGlideAndRaisesOneEventForEachChange) {
    CanvasWorld canvas(R"("Toggle": {"UiRect": {"size": 100}, "Slider": {}, "ToggleSwitch": {"_slider": "."}})");
    ToggleSwitch& toggle = canvas.Get<ToggleSwitch>("Toggle");
    const Slider& slider = canvas.Get<Slider>("Toggle");
    std::string events;
    toggle.onToggleOn.Listen(toggle, [&] { events += '+'; });
    toggle.onToggleOff.Listen(toggle, [&] { events += '-'; });

    canvas.Tap(center);
    canvas.Run(0.2f);
    canvas.Tap(center);
    // The second tap catches the glide about halfway and sends it back to 0.
    EXPECT_NEAR(slider.Value(), 0.5f, 0.15f);
    canvas.Run(0.6f);
    EXPECT_EQ(slider.Value(), 0);

    toggle.SetState(true);
    EXPECT_EQ(slider.Value(), 1);
    // Neither SetState nor a repeat of the current state through the group raises an event, so the
    // string stays as the two taps left it.
    toggle.ToggleByGroupManager(true);
    EXPECT_EQ(events, "+-");
}

TEST(SliderLerp, SpringsBackInHalvingStepsWhileItsOutputTrails) {
    CanvasWorld canvas(R"("Lever": {"UiRect": {"size": 400}, "Slider": {}, "SliderLerp": {"slide": "."}})");
    const SliderLerp& lever = canvas.Get<SliderLerp>("Lever");
    canvas.Down(center + Vec2{200, 0});
    canvas.Run(2);
    EXPECT_NEAR(lever.Value, 1, 0.01f);
    canvas.Up(center + Vec2{200, 0});
    // The distance from the middle halves at each step: 0.5 at the edge, 0.25 at once on release,
    // 0.125 a frame later.
    EXPECT_FLOAT_EQ(lever.slide->Value(), 0.75f);
    canvas.Run();
    EXPECT_FLOAT_EQ(lever.slide->Value(), 0.625f);
    EXPECT_GT(lever.Value, 0.8f);
    canvas.Run(2);
    EXPECT_NEAR(lever.Value, 0, 0.01f);
}

TEST(UiInputButton, SwellsWhileHeld) {
    CanvasWorld canvas(R"("Pad": {"UiRect": {"size": 100}, "UiInputButton": {}})");
    canvas.Down(center);
    canvas.Run(0.6f);
    EXPECT_NEAR(canvas.BoundsOf("Pad").Size().x, 110, 0.01f);
    canvas.Up(center);
    canvas.Run(0.6f);
    EXPECT_NEAR(canvas.BoundsOf("Pad").Size().x, 100, 0.01f);
}

TEST(Widgets, AKeyHeldBeforeTheyCameWithinReachMovesOnlyThoseThatActWhileHeld) {
    const struct {
        const char* components;
        std::function<bool(CanvasWorld&)> acted;
        bool actsWhileHeld;
    } controls[] = {
        {R"("Switch": {})", [](CanvasWorld& canvas) { return canvas.Get<Switch>("Control").IsOn(); }, false},
        {R"("Slider": {}, "ToggleSwitch": {"_slider": "."})",
         [](CanvasWorld& canvas) { return canvas.Get<ToggleSwitch>("Control").CurrentValue(); }, false},
        {R"("Image": {}, "SliderPro": {"Fill": "."})",
         [](CanvasWorld& canvas) { return canvas.Get<SliderPro>("Control").Value() > 0; }, false},
        {R"("UiInputButton": {})", [](CanvasWorld& canvas) { return canvas.Get<UiInputButton>("Control").isHeld; },
         true},
    };
    for (const auto& [components, acted, actsWhileHeld] : controls) {
        SCOPED_TRACE(components);
        CanvasWorld canvas(R"("Control": {"active": false, "UiRect": {"size": 100}, "Shortcut": {"keys": ["K"]}, )" +
                           std::string(components) + "}");
        canvas.Key("K", true);
        // The key goes down while the control is inactive, so Switch, ToggleSwitch and SliderPro
        // must not take it for a new press, while UiInputButton reads it as held.
        canvas.Named("Control").SetActive(true);
        canvas.Run();
        EXPECT_EQ(acted(canvas), actsWhileHeld) << "while the key is held";
        canvas.Key("K", false);
        // Letting go must not set off the others late, and the button must come up.
        EXPECT_FALSE(acted(canvas)) << "once it is let go";
    }
}

TEST(ScalerBG, CoversTheScreenWithoutDistortion) {
    CanvasWorld canvas(R"("Sky": {"UiRect": {}, "Image": {"sprite": {"size": [160, 90]}}, "ScalerBG": {}})");
    // A screen of 2:1 is wider than the 16:9 sprite, and 2 / (16 / 9) = 1.125; at 16:9 or
    // narrower, as 4:3 is, the scale stays 1.
    const std::pair<Vec2, float> screens[] = {{{2000, 1000}, 1.125f}, {{1280, 720}, 1}, {{1024, 768}, 1}};
    for (const auto& [screen, scale] : screens) {
        canvas.world.screenSize = screen;
        canvas.Run();
        EXPECT_FLOAT_EQ(canvas.Named("Sky").LocalScale().x, scale);
        EXPECT_NEAR(Length(canvas.BoundsOf("Sky").Size() - screen), 0, 0.1f);
    }
}

}  // namespace
}  // namespace brakvel
