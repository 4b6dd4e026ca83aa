/*
 * Works the settings popup by taps and drags, then compares the saved preferences with what the
 * running game does. OpenSettings goes through the pause menu, and closing the popup leads
 * straight back to the ride, so a later visit has to pause again. Restarting the same Play keeps
 * its stored choices, which is how the sound test sees them applied in another scene.
 */
#include "Screens.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiRect.h"
#include "game/audio/AudioControl.h"
#include "game/settings/UiSettingLanguage.h"
#include "game/traffic/AiInputMoto.h"

namespace brakvel {
namespace {

void OpenSettings(Play& play) {
    play.Tap("UiManager.ShowPause");
    play.Tap("UiManager.ShowPopupSetting");
    play.Step(0.3f);
}

/// Puts the pointer at a fraction of the volume slider's width.
void PointAtVolume(Play& play, std::string_view act, float fraction) {
    const auto controls = play.GetWorld().Use<CanvasSystem>().ReachableControls();
    const auto slider = std::ranges::find(controls, "volume", &ControlInfo::name);
    // Stops before the iterator is dereferenced when the slider is not on screen.
    ASSERT_NE(slider, controls.end());
    // A fraction outside 0 to 1 is allowed and lands beyond the slider: -0.4 is 40% of its width
    // left of its left end.
    const float x = slider->min.x + (slider->max.x - slider->min.x) * fraction;
    // The pointer command counts height from the opposite edge to touchPoint, so on a screen 720
    // high a touch point at 200 is sent as 520.
    play.Do(Format("pointer {} {} {}", act, x, play.GetWorld().screenSize.y - slider->touchPoint.y));
    play.Step();
}

TEST(Settings, SoundChoicesApplyAndAreShownAgainAfterARestart) {
    Play play(Ground());
    const auto musicPlays = [] { return AudioControl::Instance->musicSource->IsPlaying(); };
    OpenSettings(play);
    EXPECT_TRUE(musicPlays());
    play.Tap("music");
    EXPECT_EQ(play.Pref("MusicOn"), Json(0));
    EXPECT_FALSE(musicPlays());
    EXPECT_TRUE(Flag(play, "AudioControl.soundOn"));

    PointAtVolume(play, "down", 0.5f);
    // Dragging past the left end must give 0 and not a negative volume, and only once the pointer
    // is released.
    PointAtVolume(play, "move", -0.4f);
    EXPECT_EQ(play.Get("AudioControl.volume"), Json(1)) << "not before the drag ends";
    PointAtVolume(play, "up", -0.4f);
    EXPECT_EQ(play.Get("AudioControl.volume"), Json(0));
    PointAtVolume(play, "down", 0.25f);
    PointAtVolume(play, "up", 0.25f);
    EXPECT_NEAR(play.Pref("volumeStr").AsFloat(), 0.25f, 0.01f) << "a tap counts too";

    play.Restart({.scene = "Gara", .preferences = {"Tut=1"}});
    play.Step(1);
    play.Tap("GaraManager.ClaimDaily");
    play.TapWhenReady("PopupSetting.Open");
    EXPECT_NEAR(play.Get("SliderPro.Value").AsFloat(), 0.25f, 0.01f);
    EXPECT_FALSE(musicPlays());
    EXPECT_NEAR(AudioControl::Instance->musicSource->Volume(), 0.25f, 0.01f);
    play.Tap("music");
    play.Tap("fx");
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(play.Pref("MusicOn"), Json(1));
    EXPECT_EQ(play.Pref("SoundOn"), Json(0));
}

// Sources that are not playing are skipped whatever their volume, so a silent world gives 0.
float LoudestSound(Play& play) {
    float loudest = 0;
    for (const AudioSource* source : play.GetWorld().FindAll<AudioSource>())
        if (source->IsPlaying()) loudest = std::max(loudest, source->Volume());
    return loudest;
}

TEST(Settings, TheSirenAndTheTrafficObeyTheVolumeAndTheSoundSwitch) {
    // Music starts switched off so that it cannot be the loudest source, which leaves the effects
    // to be measured against 0.2.
    Play play({.scene = "Free 2", .preferences = {"Tut=1", "MusicOn=0", "volumeStr=0.2"}});
    play.Step(6);
    ASSERT_TRUE(play.GetWorld().FindFirst<AiInputMoto>());
    const auto isChased = [&] { return Flag(play, "GameManager.isChasing"); };
    ASSERT_TRUE(BalanceUntil(play, isChased, 3));
    play.Step(0.5f);
    EXPECT_FLOAT_EQ(LoudestSound(play), 0.2f);
    OpenSettings(play);
    play.Tap("fx");
    EXPECT_EQ(LoudestSound(play), 0);
}

TEST(Settings, EitherArrowSwapsTheSteeringInMidRun) {
    Play play(Ground());
    for (const std::string arrow : {"previousSteering", "previousSteering", "nextSteering"}) {
        // Read before the popup opens, since it describes the ride. From a start with buttons the
        // stored type runs 0, 1, 0, which leaves tilt in charge for the steering check below.
        const bool hadButtons = play.CanReach("left");
        OpenSettings(play);
        play.Tap(arrow);
        play.Tap("PopupSetting.Close");
        EXPECT_EQ(play.Pref("SteeringType"), Json(hadButtons ? 0 : 1));
        EXPECT_EQ(play.CanReach("left"), !hadButtons);
    }
    play.Down("forward1");
    play.Do("tilt 0.2");
    play.Step(2);
    EXPECT_GT(play.Bike().yaw, 10);
    EXPECT_GT(play.Get("SliderLerp.Value").AsFloat(), 0.2f);
}

TEST(Settings, TheLanguageStripWrapsAndEveryScreenFollows) {
    Play play(Ground());
    OpenSettings(play);
    struct Step {
        const char* arrow;
        float stripX;
        const char* caption;
    };
    // The places on the strip lie 264 apart, at -88, -352 and -616. Going back from the first
    // wraps to the last, and going on from the last wraps to the first.
    for (const Step& step : {Step{"previousLanguage", -616, "Efeitos"}, Step{"nextLanguage", -88, "Sound effects"},
                             Step{"nextLanguage", -352, "Efectos"}}) {
        play.Tap(step.arrow);
        play.Step(0.4f);
        EXPECT_FLOAT_EQ(play.GetWorld().FindFirst<UiSettingLanguage>()->rectItemScroll->at.x, step.stripX);
        EXPECT_TRUE(play.Shows(step.caption));
    }
    play.Tap("PopupSetting.Close");
    play.Tap("UiManager.ShowPause");
    EXPECT_TRUE(play.Shows("Reiniciar"));
}

}  // namespace
}  // namespace brakvel
