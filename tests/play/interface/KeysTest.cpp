#include "Screens.h"
#include "support/Catalogue.h"

namespace brakvel {
namespace {

void Press(Play& play, const std::string& key) {
    play.Do("key " + key + " down");
    play.Step();
    play.Do("key " + key + " up");
    play.Step();
}

/// A bicycle standing on the proving ground, as the keyboard finds it.
PlaySettings StandingBicycle() { return Ground({Format("IndexMoto={}", ridgeback)}); }

TEST(Keys, TheReturnThatResumesTheRideDoesNotAlsoGetTheCyclistOff) {
    Play play(StandingBicycle());
    play.Step(1);
    Press(play, "Escape");
    ASSERT_TRUE(IsFrozen(play));
    Press(play, "Return");
    ASSERT_FALSE(IsFrozen(play));
    EXPECT_TRUE(Flag(play, "BicycleStatus.onBike"));

    play.Do("key W down");
    play.Step(2);
    EXPECT_GT(play.Bike().speed, 4) << "the throttle drives the bike at once";
}

TEST(Keys, AHeldThrottleDrivesOnOnceItsButtonIsBack) {
    const struct {
        const char* way;
        std::function<void(Play&)> go;
    } ways[] = {
        {"paused and resumed",
         [](Play& play) {
             Press(play, "Escape");
             Press(play, "Return");
         }},
        {"restarted from the pause",
         [](Play& play) {
             Press(play, "Escape");
             Press(play, "R");
         }},
        {"restarted after a crash",
         [](Play& play) {
             HitTheWall(play);
             Press(play, "Return");
         }},
    };
    for (const auto& [way, go] : ways) {
        SCOPED_TRACE(way);
        Play play(StandingBicycle());
        play.Step(1);
        play.Do("key W down");
        play.Step(1);
        ASSERT_NO_FATAL_FAILURE(go(play));
        ASSERT_FALSE(IsFrozen(play) || Flag(play, "GameManager.isStop"));
        const float speed = play.Bike().speed;
        play.Step(2);
        EXPECT_GT(play.Bike().speed - speed, 4) << "W was never let go";
    }
}

TEST(Keys, LosingFocusLetsGoOfTheThrottle) {
    Play play(StandingBicycle());
    play.Do("key W down");
    play.Step(1);
    play.Do("away");
    play.Do("back");
    play.Step(0.5f);
    const float speed = play.Bike().speed;
    play.Step(1);
    EXPECT_LT(play.Bike().speed, speed);
}

}  // namespace
}  // namespace brakvel
