/*
 * Plays through the buttons that bring ads, once for each of the two mediation settings, and
 * checks what the player gets and what is reported. The services are a JSON text that sets whether
 * ads are filled, shown and how long they last, and a test can replace it in play to mend or break
 * the network. Results are read from the stored preferences, the reachable controls and the logged
 * events. The last test mixes all this in random orders and then checks that nothing is left
 * blocked.
 */
#include "ServicesPlay.h"

namespace brakvel {

namespace {

struct AdButtons : testing::TestWithParam<int> {
    /// Both networks serve both modes.
    std::string Services(std::string_view more = "{}") const {
        // The test's parameter becomes `TypeMediation`, and the units of both networks are there
        // whichever it picks. Doubled braces are single ones to `Format`.
        const std::string sound =
            Format(R"({{"remote": {{"my_mediation": {{"TypeMediation": {}, "IdFA": "maxFa", "IdRW": "maxRw",
            "ListIDAddValueRW": [{{"Id": "admobRw", "Value": 20}}], "DataAdmobAutoFloorRW": {{"IdHi": "admobRw"}}}}}}}})",
                   GetParam());
        // `more` is laid over the sound settings, so a test spells out only what differs.
        return Json::Parse(sound, "test").OverlaidWith(Json::Parse(more, "test")).Dump();
    }
};
INSTANTIATE_TEST_SUITE_P(Mediation, AdButtons, testing::Values(0, 1));

// Events are compared as exact text: `shown` is written with a capital letter, while `online`
// takes the formatter's lower-case true or false.
std::string Status(std::string_view position, std::string_view type, bool shown, bool online = true) {
    return Format(R"({{"ads_pos":"{}","ads_stat":"{}","ads_type":"{}","internets":"{}"}})", position,
                  shown ? "True" : "False", type, online);
}

}  // namespace

TEST_P(AdButtons, EachRewardedOnePaysExactlyOnceAndOnlyForAWholeAd) {
    // `wayThere` is tapped in turn to bring up `button`; `gain` is how much the value under
    // `storedKey` must rise if the ad is closed at its end.
    const struct {
        const char* position;
        std::vector<std::string> wayThere;
        const char* button;
        const char* storedKey;
        float gain;
    } buttons[] = {{"rwDaily", {}, "claimDouble", "Money", 1400},
                   {"rwAddMoney", {}, "addMoney", "Money", 600},
                   {"rwHetTien", {"nextBike", "buy", "GaraManager.BuyMoto"}, "Money.ButtonWatchAdd", "Money", 1500},
                   {"rwBuyMoto", {"previousBike", "previousBike", "previousBike"}, "GaraManager.BuyMotoRW", "Bike5", 1},
                   {"rwUnlockMap", {"ride", "modeDirt"}, "ChooseModePopup.BtnRWUnlock", "Dirt", 1}};

    for (const auto& example : buttons) {
        for (const char* wayOut : {"skipAd", "closeAd"}) {
            SCOPED_TRACE(Format("{} left by {}", example.position, wayOut));
            PlaySettings settings = Returning("Gara", Services());
            if (example.button == std::string("claimDouble")) settings.now = "2027-01-06T09:00";
            Play play(settings);
            // A key that was never stored counts as 0, so that a bike or a map unlocked for the
            // first time is a gain of 1.
            const auto stored = [&] {
                return play.Pref(example.storedKey).IsNull() ? 0 : play.Pref(example.storedKey).AsFloat();
            };
            play.Step(4);
            TapInTurn(play, example.wayThere);
            // Measured only after the way there, so that the gain is the ad's alone.
            const float before = stored();

            play.TapWhenReady(example.button);
            EXPECT_THAT(play.Do("ui")["controls"].Items(), testing::IsEmpty());  // so a double tap asks once
            play.TapWhenReady(wayOut);
            play.Step(3);
            EXPECT_EQ(stored() - before, wayOut == std::string("closeAd") ? example.gain : 0);
            // Reported as shown even when skipped: the status tells that the ad came, not that it
            // paid.
            EXPECT_THAT(EventsNamed(play, "ads_status"), testing::ElementsAre(Status(example.position, "rw", true)));
            EXPECT_EQ(EventsNamed(play, "show_rw_ads").size(), 1u);
            EXPECT_THAT(play.Do("ui")["controls"].Items(), testing::Not(testing::IsEmpty()));
        }
    }
}

TEST_P(AdButtons, WithNoFillNoNetworkOrAnAdThatFailsToShowThePlayerIsToldAndPlaysOn) {
    // Each row breaks one condition and leaves the other two sound.
    const struct {
        bool online, fill, shows;
    } networks[] = {{true, false, true}, {false, true, true}, {true, true, false}};
    for (const auto& [online, fill, shows] : networks) {
        SCOPED_TRACE(Format("online {}, fill {}, shows {}", online, fill, shows));
        Play play(Returning(
            "Gara", Services(Format(R"({{"online": {}, "ads": {{"fill": {}, "shows": {}}}}})", online, fill, shows))));
        play.Step(2);
        play.Tap("addMoney");
        EXPECT_TRUE(play.Until([&] { return play.Shows("no ad available"); }, 2));
        // The request is reported with `shown` false in all three cases, and only the second has
        // `online` false.
        EXPECT_THAT(EventsNamed(play, "ads_status"), testing::ElementsAre(Status("rwAddMoney", "rw", false, online)));
        EXPECT_THAT(EventsNamed(play, "show_rw_ads"), testing::IsEmpty());
        play.TapWhenReady("closeNoAd");
        EXPECT_EQ(play.Pref("Money"), 100);

        // The same game must recover once the network is mended, without a restart: 100 + 600
        // makes 700. The 10 s leave time for a new ad to load.
        play.SetServices(Services());
        play.Step(10);
        TapInTurn(play, {"addMoney", "closeAd"});
        play.Step(0.5f);
        EXPECT_EQ(play.Pref("Money"), 700);
    }
}

TEST_P(AdButtons, InterstitialsKeepToTheirPositionsAndTheirTimeAndLeaveAPausedRidePaused) {
    Play play(Returning("ProvingGround", Services(R"({"remote": {"dataAdsConfig": {"StructAds": {
        "btnPause": {"IsShow": true, "TimeShow": 5}, "btnGara": {"IsShow": true}, "btnReset": {"IsShow": false}}}}})")));
    // Taps, waits up to 1.2 s for an ad and closes it if it came. A tap without an ad therefore
    // costs about 1.7 s, which counts towards the 5 of `TimeShow`.
    const auto bringsAd = [&](const char* control) {
        play.TapWhenReady(control);
        const bool came = play.Until([&] { return play.CanReach("closeAd"); }, 1.2f);
        if (came) play.Tap("closeAd");
        play.Step(0.5f);
        return came;
    };
    play.Step(1);
    // Too early, as only about 1 s has passed.
    EXPECT_FALSE(bringsAd("UiManager.ShowPause"));
    // This position is switched off, so waiting would not help it.
    EXPECT_FALSE(bringsAd("UiManager.ResetBtn"));
    play.Step(4);
    // More than 8 s have been stepped by now: 1, twice 1.7, and 4.
    EXPECT_TRUE(bringsAd("UiManager.ShowPause"));
    // Closing the ad must not set the time going again under the pause popup.
    EXPECT_EQ(play.GetWorld().time.scale, 0);
    play.TapWhenReady("UiManager.ClosePopupPause");
    // The ad just seen starts the wait anew.
    EXPECT_FALSE(bringsAd("UiManager.ShowPause"));

    // Has no `TimeShow` of its own, and so comes although another ad was seen a moment ago.
    EXPECT_TRUE(bringsAd("UiManager.GaraBtn"));
    EXPECT_EQ(play.Scene(), "Gara");
    EXPECT_TRUE(play.CanReach("ride"));
    // The pauses and the reset that brought no ad leave no status behind.
    EXPECT_THAT(EventsNamed(play, "ads_status"),
                testing::ElementsAre(Status("btnPause", "fa", true), Status("btnGara", "fa", true)));
}

TEST_P(AdButtons, TheTutorialIsNeverInterrupted) {
    // Starts without the preferences of a returning player, so the tutorial is still open. The
    // position is switched on, which leaves the tutorial as the reason that no ad comes.
    Play play(
        {.scene = "Gara",
         .services = Services(R"({"remote": {"dataAdsConfig": {"StructAds": {"btnSetting": {"IsShow": true}}}}})")});
    play.Step(1);
    TapInTurn(play, {"claim", "PopupSetting.Open"});
    play.Step(2);
    EXPECT_TRUE(play.CanReach("PopupSetting.Close"));
    EXPECT_EQ(play.Get("AdsManager.countFA"), 0);
}

// As a restless player on a bad network: the rewarded buttons, the ad's two ways out, the no-ad notice and trips to
// the background, in a random order. Whatever happened, the garage is free again and each ad watched to the end
// paid once.
TEST_P(AdButtons, NoOrderOfTapsFailuresAndTripsAwayLeavesTheGarageBlocked) {
    // Summed over all seeds to show that the random play really gets to the end of ads; with none
    // watched, the check of the money would pass for nothing.
    int allWatched = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(Format("seed {}", seed));
        Play play(Returning("Gara", Services(R"({"ads": {"duration": 1}})")));
        // The seed fixes the order of acts, and the trace names it, so a failing run can be
        // repeated.
        Random random(seed);
        int watchedToTheEnd = 0;  // only then does the card offer to close
        // Acts that are not possible at the moment are passed over, as a player can tap only what
        // is there.
        const auto tapIfThere = [&](std::string_view control) {
            if (!play.CanReach(std::string(control))) return;
            play.Tap(std::string(control));
            if (control == "closeAd") ++watchedToTheEnd;
        };
        play.Step(2);
        for (int act = 0; act < 150; ++act) {
            // The paired cases make asking for an ad and closing it twice as likely as the single
            // acts. Numbers without a case just let time pass.
            switch (random.Range(0, 10)) {
                case 0:
                case 1: tapIfThere("addMoney"); break;
                case 2: tapIfThere("skipAd"); break;
                case 3:
                case 4: tapIfThere("closeAd"); break;
                case 5: tapIfThere("closeNoAd"); break;
                case 6:
                    play.Do("away");
                    // Time goes on while the game is away, so an ad or a request can be caught at
                    // any point.
                    play.Step(random.Range(0.f, 3.f));
                    play.Do("back");
                    break;
                case 7:
                    play.SetServices(Services(Format(
                        R"({{"online": {}, "ads": {{"fill": {}, "shows": {}, "latency": {}, "duration": 1}}}})",
                        random.Chance(0.8f), random.Chance(0.7f), random.Chance(0.8f), random.Range(0.f, 1.5f))));
                    break;
                default: play.Step(random.Range(0.f, 1.5f));
            }
        }
        // With sound services again, an ad that is still open can run out. Four rounds allow for
        // one thing appearing after another is closed, and an ad closed here still counts as
        // watched.
        play.SetServices(Services());
        for (int round = 0; round < 4; ++round) {
            play.Step(6);
            tapIfThere("closeAd");
            tapIfThere("closeNoAd");
        }
        EXPECT_TRUE(play.CanReach("ride")) << play.Do("ui").Dump();
        EXPECT_EQ(play.GetWorld().time.scale, 1);
        // Skipped and failed ads add nothing: three watched to the end make 100 + 1800.
        EXPECT_EQ(play.Pref("Money"), 100 + 600 * watchedToTheEnd);
        allWatched += watchedToTheEnd;
    }
    EXPECT_GT(allWatched, 6);
}

}  // namespace brakvel
