/*
 * Rides wheelies by tapping the wheelie button and checks which stunt buttons come within reach,
 * what combo they earn and when both end. BalanceUntil lets go of the button when it returns, so
 * the wheel then drops unless another balance follows at once. The number of unlocked stunts is a
 * saved preference, and the tests seed it, earn it and reload it.
 */
#include "Screens.h"
#include "game/hud/UiManager.h"
#include "game/riders/RiderAnimController.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

// Gives 0 when no stunt is being held, otherwise the number of its button.
int Pose() { return MotoInstance::instance->Rider().ActiveSkill(); }

TEST(Stunts, EachNewPoseIsAComboAndTheWheelComingDownEndsThem) {
    Play play(Ground({"numberUnlock=6"}));
    play.Step(1);
    EXPECT_FALSE(play.CanReach("skill1"));
    int combo = 0;
    for (const int skill : {1, 1, 2, 3, 4, 5, 6}) {
        ASSERT_TRUE(BalanceUntil(
            play, [&] { return play.Bike().pitch > 30; }, 3));
        // Compared before the tap: the first 1 follows pose 0 and makes the combo 1, the repeated
        // 1 adds nothing, and 2 to 6 bring it to 6.
        combo += skill != Pose();
        play.Tap(Format("skill{}", skill));
        EXPECT_EQ(Pose(), skill);
        EXPECT_EQ(play.Get("Money.combo"), Json(combo));
        EXPECT_EQ(play.Shows("COMBO"), combo >= 2);
    }
    ASSERT_TRUE(play.Until([&] { return !play.CanReach("skill1"); }, 5));
    EXPECT_EQ(Pose(), 0);
    EXPECT_FALSE(play.Shows("COMBO"));
}

TEST(Stunts, UnlockOneByOneWithinAWheelieAndTheSecondAsksForARating) {
    Play play(Ground({}, R"({"remote": {"isShowRate": "1"}})"));
    play.Step(1);
    ASSERT_TRUE(BalanceUntil(
        play, [&] { return play.Get("Money.time").AsFloat() > 2; }, 6));
    ASSERT_TRUE(play.Until([&] { return !play.CanReach("skill1"); }, 5));
    ASSERT_TRUE(BalanceUntilReach(play, "skill1"));
    EXPECT_FALSE(play.CanReach("skill2"));

    // Follows the last balance without waiting for the wheel to drop, so the same wheelie goes on
    // counting.
    ASSERT_TRUE(BalanceUntilReach(play, "skill2", 6));
    EXPECT_TRUE(play.Shows("YOU HAVE BEEN DOING WHEELIES FOR +4 S")) << "the short wheelie counts for nothing";
    EXPECT_EQ(play.Pref("numberUnlock"), Json(2));
    EXPECT_FALSE(play.CanReach("skill3"));

    ASSERT_TRUE(BalanceUntilReach(play, "skill3", 7));
    EXPECT_TRUE(play.Shows("+10 S"));
    EXPECT_TRUE(play.Until([&] { return play.CanReach("PopupRate.CloseRate"); }, 3));

    play.Restart(Ground());
    play.Step(1);
    ASSERT_TRUE(BalanceUntilReach(play, "skill3"));
    EXPECT_FALSE(play.CanReach("skill4"));
}

TEST(Stunts, ARestartInMidWheelieEndsTheStuntsAndTheEarnings) {
    Play play(Ground());
    play.Step(1);
    ASSERT_TRUE(BalanceUntilReach(play, "skill1"));
    play.Tap("UiManager.ShowPause");
    play.Tap("UiManager.ResetBtn");
    play.Step(0.5f);
    EXPECT_FALSE(play.CanReach("skill1"));
    EXPECT_FALSE(Flag(play, "Money.adding"));
}

TEST(Stunts, AStoredCountOutOfRangeIsClamped) {
    // The valid range is 1 to 6, so -3 and 0 become 1 and 99 becomes 6.
    for (const auto& [stored, count] : {std::pair{-3, 1}, {0, 1}, {99, 6}}) {
        Play play(Ground({Format("numberUnlock={}", stored)}));
        EXPECT_EQ(play.Get("UiManager.numberUnlock"), Json(count));
        play.Step(1);
        EXPECT_TRUE(BalanceUntilReach(play, Format("skill{}", count)));
    }
}

}  // namespace
}  // namespace brakvel
