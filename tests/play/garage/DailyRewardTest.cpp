/*
 * Plays the garage through a launch on a chosen date and checks what the daily reward pays, how
 * days are counted, and when the rating prompt comes up. State passes between launches through the
 * stored preferences, so a Restart without preferences carries on from the balance and day count
 * that the previous launch left. The tests therefore depend on the order of their visits.
 */
#include "GaragePlay.h"
#include "game/ads/AdsManager.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

TEST(DailyReward, PaysOnceForEachNewCalendarDay) {
    Play play({.scene = "Gara", .preferences = {"Tut=1", "Money=0.0"}, .now = "2027-01-05T23:50"});
    // The first day pays its own configured amount, while the later days in this test pay 1400.
    // The variable then runs on as the total across all the visits.
    float expected = Money::instance->moneyValues.firstDayMoney;
    EXPECT_EQ(Balance(play), expected) << "credited before it is claimed";
    EXPECT_EQ(play.Pref("FIRST_PLAY_DATE_KEY"), Json("2027-01-05"));
    play.TapWhenReady("claim");
    play.Step(2);
    EXPECT_TRUE(play.Shows("$ " + FormatF0(expected)));

    struct Visit {
        const char* now;
        int day;
        bool paid;
    };
    // The second visit comes two minutes after the first and is still paid, because the date
    // counts and not the hours passed. The third is only the third paid day but counts as day 8,
    // reckoned from the first date. The last sets the clock back to the 8th: the count stays at 8
    // and nothing is paid.
    for (const Visit& visit : {Visit{"2027-01-05T23:59", 1, false}, Visit{"2027-01-06T00:01", 2, true},
                               Visit{"2027-01-12T12:00", 8, true}, Visit{"2027-01-08T12:00", 8, false}}) {
        SCOPED_TRACE(visit.now);
        play.Restart({.scene = "Gara", .now = visit.now});
        expected += visit.paid ? 1400 : 0;
        EXPECT_EQ(Balance(play), expected);
        EXPECT_EQ(play.CanReach("claim"), visit.paid);
        EXPECT_EQ(play.Pref("TOTAL_DAYS_PLAYED_KEY"), Json(visit.day));
    }
}

TEST(DailyReward, AnAdDoublesIt) {
    PlaySettings nextDay = InGarage(0);
    // One day after the first date that InGarage stores, so the reward of 1400 is due and the ad
    // brings it to 2800.
    nextDay.now = "2027-01-06T09:00";
    Play play(nextDay);
    WatchAd(play, "claimDouble");
    EXPECT_EQ(Balance(play), 2800);
    EXPECT_TRUE(play.Shows("+2800"));
    EXPECT_FALSE(play.CanReach("claim"));
}

TEST(DailyReward, AnUnreadableFirstDateRestartsTheCount) {
    Play play({.scene = "Gara", .preferences = {"Tut=1", "FIRST_PLAY_DATE_KEY=soon", "TOTAL_DAYS_PLAYED_KEY=9"}});
    // No clock is given here, so the expected date is the one that Play starts with, which is also
    // the first date that InGarage stores.
    EXPECT_EQ(play.Pref("FIRST_PLAY_DATE_KEY"), Json("2027-01-05"));
    EXPECT_EQ(play.Pref("TOTAL_DAYS_PLAYED_KEY"), Json(1));
    EXPECT_TRUE(play.CanReach("claim"));
}

TEST(DailyReward, OnARewardedDayTheFirstReturnFromARunAsksForARating) {
    struct Case {
        int wanted, returns;
        const char* preference;
        bool asked;
    };
    // The first case is the one that asks. Each of the others changes a single thing: the remote
    // flag, the number of the return, an earlier rating, or a day count of 0, which leaves today's
    // reward still to come.
    for (const Case& test : {Case{1, 1, "other=1", true}, Case{0, 1, "other=1", false}, Case{1, 2, "other=1", false},
                             Case{1, 1, "rate=1", false}, Case{1, 1, "TOTAL_DAYS_PLAYED_KEY=0", false}}) {
        PlaySettings settings = InGarage(0, {}, Format(R"({{"remote": {{"isShowRate": "{}"}}}})", test.wanted));
        settings.scene = "ProvingGround";
        // Goes in after InGarage's own entries, so that TOTAL_DAYS_PLAYED_KEY=0 has the last word
        // over the 1 already in the list.
        settings.preferences.push_back(test.preference);
        Play play(settings);
        // The tap on the garage button counts one return itself, so the counter starts one lower.
        AdsManager::instance->countbackHome = test.returns - 1;
        TapAll(play, {"pause", "UiManager.GaraBtn"});
        ASSERT_TRUE(play.Until([&] { return play.Scene() == "Gara"; }, 10));
        // The wait above ends as soon as the scene's name changes, so the garage gets a moment to
        // put up its popups.
        play.Step(0.3f);
        EXPECT_EQ(play.CanReach("star0"), test.asked) << test.wanted << " " << test.returns << " " << test.preference;
    }
}

}  // namespace
}  // namespace brakvel
