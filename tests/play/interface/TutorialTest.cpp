/*
 * Plays the tutorial of "Free 1" by its prompts, out of order and at random, and checks that it is
 * stored once and never leaves the game stuck. FollowPrompts walks through the prompts table, and
 * tests that need only the opening pass the first three entries. The wheelie prompts appear while
 * the game runs, whereas the brake and stunt prompts freeze it until their control is used.
 * Progress is read from the TutControl flags and from the saved "Tut", which stays null until a
 * few seconds after the end.
 */
#include <span>

#include "Screens.h"
#include "engine/core/Random.h"

namespace brakvel {
namespace {

struct Prompt {
    const char* words;
    const char* control;
    const char* key;
};
// The order is the order of the tutorial. Other tests pick entries by index or take the first
// three, so moving one changes what they check.
constexpr Prompt prompts[] = {{"Hold WHEELIE (Space)", "wheelie", "Space"},
                              {"press BRAKE (S)", "backward", "S"},
                              {"hold WHEELIE (Space) again", "wheelie", "Space"},
                              {"Tap STUNT (1)", "skill1", "1"}};

/// Presses the key that each prompt names, and nothing else.
void FollowPrompts(Play& play, std::span<const Prompt> followed = prompts) {
    for (const Prompt& prompt : followed) {
        SCOPED_TRACE(prompt.words);
        ASSERT_TRUE(play.Until([&] { return play.Shows(prompt.words); }, 6));
        // Comparing with a std::string compares the characters, where two const char pointers
        // would compare addresses.
        EXPECT_EQ(IsFrozen(play), prompt.control != std::string("wheelie"));
        play.Do(Format("key {} down", prompt.key));
        play.Step(0.1f);
        // A wheelie takes time to rise, so its key stays down until the prompt goes. The brake and
        // the stunt need only the short press.
        if (prompt.control == std::string("wheelie")) {
            ASSERT_TRUE(play.Until([&] { return !play.Shows(prompt.words); }, 8));
        }
        play.Do(Format("key {} up", prompt.key));
        play.Step();
    }
}

/// Holds the wheelie until the tutorial's first step is reached, and goes on holding it.
void LiftTheFirstWheelie(Play& play) {
    play.Step(1);
    play.Down("wheelie");
    ASSERT_TRUE(play.Until([&] { return Flag(play, "TutControl.is1"); }, 3));
}

TEST(Tutorial, IsFinishedByDoingJustWhatThePromptsSay) {
    const std::vector<std::string> saves[] = {{}, {"SteeringType=0"}, {"IndexMoto=3"}, {"IndexMoto=4"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.empty() ? "an empty save" : save[0]);
        Play play({.scene = "Free 1", .preferences = save});
        play.Step(1);
        EXPECT_FALSE(play.CanReach("reverseWheelie"));
        ASSERT_NO_FATAL_FAILURE(FollowPrompts(play));

        EXPECT_FALSE(IsFrozen(play));
        EXPECT_TRUE(play.CanReach("reverseWheelie"));
        play.Tap("TutControl.HideTut5");
        EXPECT_FALSE(play.Shows("Well done"));
        // Closing the last message stores nothing yet; the value is written within the 5.1 seconds
        // that follow.
        EXPECT_TRUE(play.Pref("Tut").IsNull());
        play.Step(5.1f);
        EXPECT_EQ(play.Pref("Tut"), Json(1));
        EXPECT_FALSE(Flag(play, "GameManager.isStop"));
    }
}

TEST(Tutorial, IsStoredEvenWhenThePlayerLeavesAtOnce) {
    Play play({.scene = "Free 1"});
    play.Step(1);
    ASSERT_NO_FATAL_FAILURE(FollowPrompts(play));
    play.Tap("UiManager.ShowPause");
    play.Tap("UiManager.GaraBtn");
    // The same wait as for a finished ride, but spent in the garage: the delayed save must outlive
    // the scene that began it.
    play.Step(5.1f);
    EXPECT_EQ(play.Scene(), "Gara");
    EXPECT_EQ(play.Pref("Tut"), Json(1));
}

TEST(Tutorial, ItsComingFreezeEndsWithTheScene) {
    Play play({.scene = "Free 1"});
    ASSERT_NO_FATAL_FAILURE(LiftTheFirstWheelie(play));
    play.Tap("UiManager.ShowPause");
    play.Tap("UiManager.GaraBtn");
    // The freeze comes within a second of the first step when the ride goes on, so two seconds are
    // enough for a leftover one to show.
    play.Step(2);
    EXPECT_EQ(play.Scene(), "Gara");
    EXPECT_FALSE(IsFrozen(play));
    EXPECT_TRUE(play.Pref("Tut").IsNull());
}

TEST(Tutorial, IgnoresABrakeOrAStuntBeforeItAsksForOne) {
    Play play({.scene = "Free 1"});
    ASSERT_NO_FATAL_FAILURE(LiftTheFirstWheelie(play));
    // These taps fall between the first step and the freeze, where they must neither advance the
    // tutorial nor earn money. The same brake tap counts once the game has frozen.
    play.Tap("backward");
    play.Tap("skill1");
    ASSERT_TRUE(play.Until([&] { return IsFrozen(play); }, 1));
    EXPECT_FALSE(Flag(play, "TutControl.is2"));
    EXPECT_FALSE(Flag(play, "TutControl.is4"));
    EXPECT_EQ(play.Get("Money.moneyAdding"), Json(0));
    play.Tap("backward");
    EXPECT_FALSE(IsFrozen(play));
}

TEST(Tutorial, AsksForAnotherWheelieWhenAPauseHasTakenTheStuntButtonAway) {
    Play play({.scene = "Free 1"});
    play.Step(1);
    ASSERT_NO_FATAL_FAILURE(FollowPrompts(play, std::span(prompts).first(3)));
    play.Tap("UiManager.ShowPause");
    play.Tap("resume");
    // The pause lets the wheel drop, which takes the stunt button with it, so the tutorial must
    // fall back from its fourth prompt to its third.
    ASSERT_TRUE(play.Until([&] { return !play.CanReach("skill1"); }, 4));
    EXPECT_TRUE(play.Shows(prompts[2].words));
    EXPECT_FALSE(play.Shows(prompts[3].words));

    ASSERT_TRUE(BalanceUntilReach(play, "skill1"));
    EXPECT_TRUE(play.Shows(prompts[3].words));
    play.Tap("skill1");
    EXPECT_TRUE(play.Shows("Well done"));
}

TEST(Tutorial, DoesNotEndWithTheBikeLeftOnItsBack) {
    for (const bool byKey : {false, true})
        for (const bool pressesAnew : {false, true}) {
            SCOPED_TRACE(byKey ? "held by Space" : "held by a finger");
            Play play({.scene = "Free 1"});
            const auto hold = [&](bool held) {
                const char* way = held ? "down" : "up";
                play.Do(byKey ? Format("key Space {}", way) : Format("{} wheelie", way));
            };
            play.Step(1);
            ASSERT_NO_FATAL_FAILURE(FollowPrompts(play, std::span(prompts).first(3)));
            // The game is frozen at the stunt prompt here. A hold begun before the stunt must not
            // lift the bike once time runs again; one begun after it is a new press and tips the
            // bike over.
            if (!pressesAnew) hold(true);
            play.Tap("skill1");
            if (pressesAnew) hold(true);
            play.Step(1);
            hold(false);
            EXPECT_EQ(play.Bike().pitch > 60, pressesAnew) << "only a new press lifts it further";
            play.Step(5);
            EXPECT_EQ(Flag(play, "GameManager.isStop"), pressesAnew);
            EXPECT_FALSE(Flag(play, "Money.adding"));
        }
}

/// While the game stands still, the pause menu must be up, or a prompt whose button lifts the freeze.
bool HasAWayOn(Play& play) {
    // With the pause menu, the crash popup or a stopped run there is a way on whatever the
    // tutorial shows, so these come before the prompts.
    if (play.CanReach("resume") || play.CanReach("PopupDied.ResetBtn") || Flag(play, "GameManager.isStop")) return true;
    if (play.Shows(prompts[3].words)) return play.CanReach("skill1");
    // A brake that the tutorial has already accepted cannot lift the freeze again, so is2 must
    // still be unset.
    return play.Shows(prompts[1].words) && play.CanReach("backward") && !Flag(play, "TutControl.is2");
}

TEST(Tutorial, IsNeverLeftFrozenByAnyOrderOfPresses) {
    // Repeats act as weights: Space is picked three times in ten, S twice, and each other key
    // once.
    const std::vector<std::string> keys{"Space", "Space", "Space", "S", "S", "W", "1", "Escape", "R", "Q"};
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Play play({.scene = "Free 1"});
        // A fixed seed replays the same presses, so the seed and press number in a failure message
        // are enough to repeat it.
        Random random(seed);
        for (int press = 0; press < 80 && !Flag(play, "TutControl.is5"); ++press) {
            const std::string& key = random.Pick(keys);
            play.Do("key " + key + " down");
            // Space may be held for up to 1.2 seconds, since short presses would seldom lift the
            // wheel far enough for the tutorial to move on.
            play.Step(random.Range(0.f, key == "Space" ? 1.2f : 0.2f));
            play.Do("key " + key + " up");
            play.Step();
            ASSERT_TRUE(!IsFrozen(play) || HasAWayOn(play)) << "seed " << seed << ", press " << press;
        }
        // Without this check, a run that never reached a freeze would pass the loop and prove
        // nothing.
        EXPECT_TRUE(Flag(play, "TutControl.is2")) << "seed " << seed << " never got as far as a freeze";
    }
}

}  // namespace
}  // namespace brakvel
