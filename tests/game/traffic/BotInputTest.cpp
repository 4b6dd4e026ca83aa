/*
 * Drives a traffic bot with a fixed steer and records when its wheelie input goes up and down.
 * Steer sets the command, Watch runs the world frame by frame and turns changes of the input into
 * wheelies with a start and an end, and the tests compare those times with the delays and the
 * duration set on the component itself.
 */
#include "game/traffic/AiInputMoto.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// A bot on a level field whose driver is told how to steer, and the wheelies that it pulls.
struct BotInput : testing::Test {
    struct Wheelie {
        double start, end;
    };

    /// Frame by frame, as the adapter reads its driver.
    void Watch(float seconds) {
        // At least one frame runs, which lets WatchUntil step singly with Watch(0).
        for (int frame = 0; frame < std::max(RoundToInt(seconds * 60), 1); ++frame) {
            const bool wasUp = input.WheelieInput;
            t.Run();
            const double now = t.world.time.now;
            if (input.WheelieInput && !wasUp) wheelies.push_back({now, infinity});
            // A wheelie stays open with an infinite end until here; the input must be down at the
            // first Watch, or there would be none to close.
            if (!input.WheelieInput && wasUp) wheelies.back().end = now;
        }
    }
    bool WatchUntil(bool wheelie, float limitSeconds) {
        for (float seconds = 0; seconds < limitSeconds && input.WheelieInput != wheelie; seconds += 1 / 60.f) Watch(0);
        return input.WheelieInput == wheelie;
    }
    /// The bot stands still; only the steer matters.
    void Steer(float steer) { driver.OverrideInput(0, steer, 0); }

    TestWorld t;
    Object& field = t.Make(R"({"layer": "ground", "BoxCollider": {"center": [0, -1, 0], "size": [400, 2, 400]}})");
    Object& bot = t.Make(R"({"extends": "templates/traffic/bots#red"})", {.position = Vec3{0, 0.05f, 0}});
    AiInputMoto& input = *bot.Get<AiInputMoto>();
    // Aimed runs while the members are being initialised, so the field and the bot must be
    // declared above.
    Varne::AIVehicleController& driver = Aimed(*bot.Get<Varne::AIVehicleController>(), field);
    std::vector<Wheelie> wheelies;

    /// Without a road to follow.
    static Varne::AIVehicleController& Aimed(Varne::AIVehicleController& driver, Object& target) {
        driver.SetTarget(target);
        return driver;
    }
};

TEST_F(BotInput, WheeliesForASecondAtATimeOnlyWhileSteeringStraight) {
    Steer(0.3f);
    Watch(8);
    EXPECT_TRUE(wheelies.empty()) << "it never wheelies while it steers";

    Steer(0);
    const double straightFrom = t.world.time.now;
    Watch(30);
    ASSERT_GT(wheelies.size(), 4u);
    EXPECT_LT(wheelies.front().start - straightFrom, 0.1) << "the pause was long over";
    // The last wheelie is left out, as it may still be up with an infinite end.
    for (size_t index = 0; index < wheelies.size() - 1; ++index) {
        EXPECT_NEAR(wheelies[index].end - wheelies[index].start, input.wheelieDuration, 0.05);
        const double pause = wheelies[index + 1].start - wheelies[index].end;
        EXPECT_GE(pause, input.minDelay - 0.05);
        EXPECT_LE(pause, input.maxDelay + 0.05);
    }
}

TEST_F(BotInput, NeitherBeginsNorEndsAWheelieWhileTheGameIsPaused) {
    Steer(0);
    ASSERT_TRUE(WatchUntil(true, input.maxDelay + 0.1f));
    // Paused in mid-wheelie, five seconds must not use up its duration.
    t.world.time.scale = 0;
    Watch(5);
    EXPECT_TRUE(input.WheelieInput);

    t.world.time.scale = 1;
    ASSERT_TRUE(WatchUntil(false, input.wheelieDuration + 0.1f));
    t.world.time.scale = 0;
    Watch(10);
    EXPECT_FALSE(input.WheelieInput);
}

}  // namespace
}  // namespace brakvel
