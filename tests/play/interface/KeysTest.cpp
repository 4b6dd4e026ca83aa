/*
 * Plays the game from the keyboard alone and checks what a key does when the screen changes while
 * it is pressed or held. Each test builds a fresh Play, sends key events as text commands and
 * steps the game between them, then reads speeds and named fields back. A held riding key must
 * survive pauses and restarts, while a key that went down early must not click a button that turns
 * up later.
 */
#include "Screens.h"
#include "support/Catalogue.h"

namespace brakvel {
namespace {

// Each half of the press gets a step of its own, so the game has run with the key down before it
// comes up.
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
    // The Return that pressed the resume button must not be read a second time as a riding command
    // once the freeze lifts.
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
        // An ASSERT that fails inside a helper such as HitTheWall only leaves that helper, so this
        // wrapper is what ends the test.
        ASSERT_NO_FATAL_FAILURE(go(play));
        ASSERT_FALSE(IsFrozen(play) || Flag(play, "GameManager.isStop"));
        // Measured after the restart, because a restart changes the speed itself; only the gain
        // over the next two seconds shows that W still counts.
        const float speed = play.Bike().speed;
        play.Step(2);
        EXPECT_GT(play.Bike().speed - speed, 4) << "W was never let go";
    }
}

TEST(Keys, AKeyHeldFromBeforeClicksNoButtonThatComesWithinItsReach) {
    const struct {
        const char* way;
        std::vector<std::string> preferences;
        const char* key;
        std::function<void(Play&)> reach;  ///< holds the key down until its button is within reach
        std::string shown;                 ///< what the button changes
    } ways[] = {
        {"R held into the wall, until the crash popup's Restart",
         {},
         "R",
         [](Play& play) {
             play.Step(1);
             // R goes down while the bike is still riding, so the press begins before the popup
             // exists.
             play.Do("key R down");
             play.Place({-200, 0.5f, 120}, 0, 25);
             ASSERT_TRUE(play.Until([&] { return play.CanReach("PopupDied.ResetBtn"); }, 5));
         },
         "GameManager.isStop"},
        {"D held through the crash popup's garage button, until the next bike's arrow",
         {"FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"},
         "D",
         [](Play& play) {
             HitTheWall(play);
             play.Do("key D down");
             play.Step();
             play.Tap("PopupDied.GaraBtn");
             ASSERT_TRUE(play.Until([&] { return play.CanReach("GaraManager.ButtonRightBike"); }, 10));
         },
         "GaraManager.motoIndex"},
    };
    for (const auto& [way, preferences, key, reach, shown] : ways) {
        SCOPED_TRACE(way);
        Play play(Ground(preferences));
        ASSERT_NO_FATAL_FAILURE(reach(play));
        // The key stays down for half a second with its button in reach before the value is read,
        // so the next comparison is about letting go.
        play.Step(0.5f);
        const std::string before = play.Get(shown).Dump();
        play.Do(Format("key {} up", key));
        play.Step(0.5f);
        EXPECT_EQ(play.Get(shown).Dump(), before) << "the key went down before its button could be reached";

        Press(play, key);
        play.Step(0.5f);
        EXPECT_NE(play.Get(shown).Dump(), before) << "a press that begins at the button clicks it";
    }
}

TEST(Keys, LosingFocusLetsGoOfTheThrottle) {
    Play play(StandingBicycle());
    play.Do("key W down");
    play.Step(1);
    play.Do("away");
    play.Do("back");
    // No key-up was sent, so the throttle can only have been dropped by the loss of focus.
    play.Step(0.5f);
    const float speed = play.Bike().speed;
    play.Step(1);
    EXPECT_LT(play.Bike().speed, speed);
}

}  // namespace
}  // namespace brakvel
