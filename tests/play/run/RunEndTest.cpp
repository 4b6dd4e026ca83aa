/*
 * Brings rides to an end by a fine, by getting stuck and by a crash, and checks what the game does
 * then and after a reset. The tests place the bike by coordinates, step the time and read `isStop`
 * through `HasEnded`. Zones are built from JSON text, so the shipped scene needs none of its own.
 * The last two tests cover stored choices and the engine's sound.
 */
#include "drive/Autopilot.h"
#include "engine/audio/Mixer.h"
#include "game/audio/AudioControl.h"
#include "game/run/DetectFined.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"
#include "support/Play.h"

namespace brakvel {
namespace {

const PlaySettings veteran{.scene = "ProvingGround", .preferences = {"Tut=1", "FirstDied=1"}};

// `attributes` must hold at least one JSON member without outer braces, since it is pasted behind
// the collider and a comma.
void PutTrigger(Play& play, std::string_view attributes, const Vec3& position) {
    const Json zone =
        Json::Parse(Format(R"({{"BoxCollider": {{"size": [20, 6, 60], "isTrigger": true}}, {}}})", attributes), "zone");
    play.GetWorld().Instantiate(*play.GetWorld().resources.Resolve<Template>(zone), {.position = position});
}

bool HasEnded() { return GameManager::Instance->isStop; }

TEST(RunEnd, AZoneFinesOnlyAWholeSecondInsideIt) {
    Play play(veteran);
    PutTrigger(play, R"("layer": "zone", "DetectFined": {})", {0, 0, 100});
    // Two visits of 0.9 s make 1.8 s in all, so a timer that did not start anew on leaving would
    // fine the second one.
    for (int visit = 0; visit < 2; ++visit) {
        play.Place({0, 0, 100}, 0, 0);
        play.Step(0.9f);
        play.Place({0, 0, 0}, 0, 0);
        play.Step(0.1f);
    }
    EXPECT_FALSE(HasEnded());
    play.Place({0, 0, 100}, 0, 0);
    play.Step(1.1f);
    EXPECT_TRUE(HasEnded());
}

TEST(RunEnd, AFineInMidWheelieEndsTheEarningsForGood) {
    Play play(veteran);
    PutTrigger(play, R"("layer": "zone", "DetectFined": {})", {0, 0, 60});
    Autopilot pilot(play.GetWorld());
    pilot.Hold("W", true);
    // The comma steers the wheelie before each look at whether the run has ended.
    ASSERT_TRUE(play.Until([&] { return pilot.HoldWheelie(40), HasEnded(); }, 15));
    // The front must still be up, or the meter would have stopped by itself and the test would
    // prove nothing.
    ASSERT_GT(play.Bike().pitch, 15);
    const float balance = Money::instance->money;
    play.Step(3);
    EXPECT_EQ(Money::instance->money, balance);
}

TEST(RunEnd, OnlyAnObstacleMakesTheBikeStuck) {
    Play play(veteran);
    PutTrigger(play, R"("layer": "default")", Vec3{0});
    play.Step(8);
    EXPECT_FALSE(HasEnded()) << "the road, the bike itself and triggers do not count";

    // Up against an obstacle with the throttle held: no end after 5 s, but one before 8 s.
    play.Place({-200, 0, 146}, 0, 1);
    play.Down("forward");
    play.Step(5);
    EXPECT_FALSE(HasEnded());
    ASSERT_TRUE(play.Until(HasEnded, 3));
    // The right side runs only if the text is not there yet, and gives it half a second more.
    EXPECT_TRUE(play.Shows("STUCK") || (play.Step(0.5f), play.Shows("STUCK")));
}

TEST(RunEnd, OnlyTheFirstEndCountsAndEveryResetGivesAFreshRide) {
    Play play(veteran);
    for (int crash = 0; crash < 4; ++crash) {
        play.Place({-200, 0, 140}, 0, 18);
        ASSERT_TRUE(play.Until(HasEnded, 2));
        // A second end right after the crash, which must not bring up its own message.
        GameManager::Instance->OnStuck();
        play.Step(0.9f);
        EXPECT_FALSE(play.Shows("CRASHED") || play.Shows("STUCK"));
        play.TapWhenReady("PopupDied.ResetBtn");
        play.Step(1);
        EXPECT_LT(Length(play.Bike().position), 0.2f);
        EXPECT_TRUE(!HasEnded() && play.CanReach("forward"));
        // Each reset must take the old bike away as well as bring a new one.
        EXPECT_EQ(play.GetWorld().FindAll<MotoInstance>(true).size(), 1u);
    }
}

TEST(Run, StoredChoicesOutOfRangeCountAsTheFirst) {
    for (const char* value : {"-1", "99", "2.5", "two"}) {
        Play play(
            {.scene = "ProvingGround", .preferences = {Format("IndexMoto={}", value), Format("IndexRider={}", value)}});
        EXPECT_EQ(GameManager::Instance->motoIndex, 0) << value;
        EXPECT_EQ(MotoInstance::instance->riderNow, MotoInstance::instance->riders[0]) << value;
    }
}

TEST(Run, TheEngineClimbsThroughEachGearAndObeysTheSoundSetting) {
    Play play(veteran);
    play.Step(1);
    const AudioSource& engine = *MotoInstance::instance->bikeAudio;
    const float idle = engine.pitch;
    play.Down("forward");
    int dips = 0;
    float peak = idle;
    // `peak` holds the sample before, not the highest so far. A dip counts once, where rising
    // turns to falling: 1.0, 1.5, 1.2, 1.1, 1.4 has one. The 0.01 keeps a steady pitch from
    // counting as a fall.
    for (bool rising = true; play.GetWorld().time.now < 9; play.Step(0.1f)) {
        const bool rises = engine.pitch >= std::exchange(peak, engine.pitch) - 0.01f;
        dips += std::exchange(rising, rises) && !rises;
    }
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_GT(engine.pitch, 2 * idle);
    // Each dip is a change up into the next gear.
    EXPECT_GE(dips, 3);

    AudioControl::Instance->TurnSound(false);
    // The reset and the coin would both start sounds; with the setting off, the music must be the
    // only playback left.
    GameManager::Instance->ResetMoto();
    AudioControl::Instance->PlayCoin();
    play.Step(0.1f);
    const auto& sounding = play.GetWorld().Use<Mixer>().Playbacks();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0]->source, AudioControl::Instance->musicSource);
}

}  // namespace
}  // namespace brakvel
