/*
 * Checks ad behaviour that must hold in both mediation modes, so that each test runs once with
 * mode 0 and once with mode 1. A test builds its own AdsWorld, bends the simulated network through
 * settings, asks for ads by way of the policy or the facade, and compares rewards, reported events
 * and leftover overlays. The last test replaces the script with a seeded random player and checks
 * that the game can be played again after every spell. Settings changed after construction meet
 * ads that may already be loaded, so the order of Change, Run and Show matters.
 */
#include "AdsWorld.h"
#include "engine/input/Presence.h"

namespace brakvel {

struct BothModes : testing::TestWithParam<int> {};
// Mode 0 is the one the tests call side by side. Where the modes differ, the expectation compares
// GetParam() with 0.
INSTANTIATE_TEST_SUITE_P(Mediation, BothModes, testing::Values(0, 1));

// The general fill is off and two units switch it back on for themselves, so a rewarded ad or an
// interstitial can come from MAX alone.
constexpr const char* onlyMaxFills =
    R"({"ads": {"fill": false, "units": {"maxRw": {"fill": true}, "maxFa": {"fill": true}}}})";

TEST_P(BothModes, ARewardIsPaidOnceAfterTheAdAndNotForLeavingEarly) {
    for (const char* settings : {"{}", onlyMaxFills}) {
        SCOPED_TRACE(settings);
        AdsWorld ads(GetParam(), settings);
        ads.AskForReward();
        ads.Run(3);
        EXPECT_TRUE(ads.world.IsPaused());
        // After this run the ad is still playing, so it can be skipped but not yet closed.
        EXPECT_FALSE(ads.CanReach("closeAd"));
        ads.Tap("skipAd");
        ads.Run(1);
        EXPECT_FALSE(ads.IsBlocked());
        // A full interstitial follows the skipped ad, because a reward left pending by the skip
        // could otherwise be paid when the next ad closes.
        ads.WatchInterstitial();
        EXPECT_EQ(ads.rewards, 0);

        ads.WatchRewarded();
        ads.Facade().isGetReward = true;  // a network that says it twice
        // The run gives the facade a chance to act on the repeated flag. The count must stay at 1,
        // since the reward was already paid when the ad closed.
        ads.Run();
        EXPECT_EQ(ads.rewards, 1);
    }
}

TEST_P(BothModes, AnAdThatFailsToShowPaysNothingAndFreesTheScreen) {
    for (const char* settings : {"{}", onlyMaxFills}) {
        AdsWorld ads(GetParam(), settings);
        // Only showing is broken, and only after the world has started, so the failure comes at
        // the moment of display and not while loading.
        ads.Change(R"({"ads": {"shows": false}})");
        ads.AskForReward();
        ads.Run(2);
        ads.Policy().ShowForceAds(AdsPos::btnReset);
        ads.Run(2);
        EXPECT_EQ(ads.rewards, 0);
        // The policy counts the interstitial although it failed to show. This differs from the
        // show_FA_ads event, which needs an ad on screen.
        EXPECT_EQ(ads.Policy().countFA, 1);
        EXPECT_FALSE(ads.IsBlocked());
        // A rewarded ad is ready again after the failure, so one bad show does not use up the
        // supply.
        EXPECT_TRUE(ads.Facade().CheckRW());
    }
}

// Each way to a full-screen ad, from each network: only an ad that came on screen is reported as shown and counted.
TEST_P(BothModes, AnAdThatFailsToShowIsReportedAsMissedAndIsNotCounted) {
    // The count column names the event expected for a successful show. In the last row maxRw has
    // no fill: mode 0 then serves the reward with an interstitial and counts it as show_rwfa_ads,
    // while mode 1 counts show_rw_ads.
    const struct {
        const char* way;
        const char* settings;
        bool isRewarded;
        const char* count;
    } ways[] = {{"AdMob interstitial", "{}", false, "show_FA_ads"},
                {"MAX interstitial", onlyMaxFills, false, "show_FA_ads"},
                {"AdMob rewarded", "{}", true, "show_rw_ads"},
                {"MAX rewarded", onlyMaxFills, true, "show_rw_ads"},
                {"interstitial for a reward", R"({"ads": {"units": {"maxRw": {"fill": false}}}})", true,
                 GetParam() == 0 ? "show_rwfa_ads" : "show_rw_ads"}};
    for (const auto& way : ways) {
        for (const bool shows : {true, false}) {
            SCOPED_TRACE(Format("{}, shows {}", way.way, shows));
            AdsWorld ads(GetParam(), way.settings);
            ads.Change(Format(R"({{"ads": {{"shows": {}}}}})", shows));
            way.isRewarded ? ads.AskForReward() : ads.Policy().ShowForceAds(AdsPos::btnReset);
            // A show that fails leaves no ad to sit through, so the world just runs on long enough
            // for the failure to be handled.
            shows ? ads.SitThroughAd() : ads.Run(2);

            // Asserted rather than expected, because the next line reads the first element.
            ASSERT_EQ(ads.Events("ads_status").size(), 1u);
            EXPECT_EQ(ads.Events("ads_status")[0]["ads_stat"], shows ? "True" : "False");
            EXPECT_EQ(ads.Events(way.count).size(), shows ? 1u : 0u);
            // The sum over all three names catches a show that is also counted under a second
            // name, which the check above would miss.
            EXPECT_EQ(ads.Events("show_FA_ads").size() + ads.Events("show_rw_ads").size() +
                          ads.Events("show_rwfa_ads").size(),
                      shows ? 1u : 0u);
            // Only a player who asked for a reward is told that there was no ad; a missed
            // interstitial passes without a message.
            EXPECT_EQ(ads.CanReach("closeNoAd"), way.isRewarded && !shows);
            EXPECT_EQ(ads.rewards, way.isRewarded && shows ? 1 : 0);
            // The expected value does not depend on shows: an interstitial request that reached
            // the wait is counted either way, and a rewarded one is not.
            EXPECT_EQ(ads.Policy().countFA, way.isRewarded ? 0 : 1);
            EXPECT_FALSE(ads.IsBlocked());
        }
    }
}

// A show asked while a full-screen ad is on screen is answered at once as finding no ad, and the ad on screen plays on
// and is reported as its own: its status, its count and its reward. The policy's request, whose wait stands still
// while the app is covered, meets the ad as it closes.
TEST_P(BothModes, AShowAskedWhileAnAdIsOnScreenIsAnsweredAtOnceAsNoAdAndLeavesThatAdAlone) {
    enum class Ad { interstitial, rewarded, appOpen };
    const struct {
        Ad ad;
        const char* name;
        const char* status;  ///< of the policy's request, as it comes on screen (rw) or as it ends (fa)
        const char* count;
    } formats[] = {{Ad::interstitial, "interstitial", "fa btnReset True", "show_FA_ads"},
                   {Ad::rewarded, "rewarded", "rw rwDaily True", GetParam() == 0 ? "show_rwfa_ads" : "show_rw_ads"},
                   {Ad::appOpen, "app-open", nullptr, nullptr}};
    for (const bool byPolicy : {false, true}) {
        for (const auto& onScreen : formats) {
            for (const auto& asked : formats) {
                // App-open ads take part only as the ad already on screen.
                if (asked.ad == Ad::appOpen) continue;
                SCOPED_TRACE(Format("{} asked {}over {}", asked.name, byPolicy ? "by the policy " : "", onScreen.name));
                // Whichever network fills, an interstitial stands in for a reward side by side.
                AdsWorld ads(GetParam(),
                             R"({"remote": {"isShowOA": 1}, "ads": {"units": {"maxRw": {"fill": false}}}})");
                // Flattens each report to one string, such as "rw rwDaily True", so that type,
                // position, result and order are compared together.
                const auto statuses = [&] {
                    std::vector<std::string> found;
                    for (const Json& status : ads.Events("ads_status"))
                        found.push_back(Format("{} {} {}", status["ads_type"].AsString(), status["ads_pos"].AsString(),
                                               status["ads_stat"].AsString()));
                    return found;
                };
                if (onScreen.ad == Ad::interstitial) ads.Policy().ShowForceAds(AdsPos::btnReset);
                if (onScreen.ad == Ad::rewarded) ads.AskForReward();
                if (onScreen.ad == Ad::appOpen) ads.Policy().ShowOpenAds();
                // Steps by 0.1 up to 50 times and stops as soon as the ad has a control to tap, so
                // the second request comes while the ad is still near its start. If no ad comes,
                // the assertion below ends the test.
                for (int tries = 0; tries < 50 && !ads.CanReach("skipAd") && !ads.CanReach("closeAd"); ++tries)
                    ads.Run(0.1f);
                ASSERT_TRUE(ads.Facade().isShowingAds);

                int askedRewards = 0;
                // An empty optional means that nobody has answered yet, which a plain bool could
                // not tell apart from the answer "not shown".
                std::optional<bool> answer;
                const Callback<> reward{ads.Policy(), [&] { ++askedRewards; }};
                const Callback<bool> told{ads.Policy(), [&](bool shown) { answer = shown; }};
                if (byPolicy) {
                    asked.ad == Ad::rewarded ? ads.Policy().ShowRewaredAds(reward, AdsPos::rwAddMoney)
                                             : ads.Policy().ShowForceAds(AdsPos::btnReset);
                } else {
                    asked.ad == Ad::rewarded ? ads.Facade().ShowReward(reward, told) : ads.Facade().ShowFAAds(told);
                    // Checked before the world runs again, so the facade must answer within the
                    // call itself. The policy's request has a wait first and is judged by its
                    // report at the end.
                    EXPECT_EQ(answer, false);
                }
                ads.Run(2);
                EXPECT_TRUE(ads.Facade().isShowingAds);

                // The order follows the moment of reporting. A rewarded ad reports as it comes on
                // screen, the policy's refused request as the ad closes, and an interstitial after
                // that. An interstitial asked over a rewarded ad therefore gives "rw rwDaily
                // True", then "fa btnReset False"; over another interstitial it gives "fa btnReset
                // False", then "fa btnReset True". An app-open ad adds no line of its own.
                std::vector<std::string> expected;
                if (onScreen.ad == Ad::rewarded) expected.push_back(onScreen.status);
                if (byPolicy)
                    expected.push_back(asked.ad == Ad::rewarded ? "rw rwAddMoney False" : "fa btnReset False");
                if (onScreen.ad == Ad::interstitial) expected.push_back(onScreen.status);
                ads.SitThroughAd();
                EXPECT_EQ(statuses(), expected);
                // One ad in total, so the refused request was not kept and played after the first
                // ad closed.
                EXPECT_EQ(ads.Shown().size(), 1u);
                if (onScreen.count) {
                    EXPECT_EQ(ads.Events(onScreen.count).size(), 1u);
                }
                EXPECT_EQ(ads.Events("show_FA_ads").size() + ads.Events("show_rw_ads").size() +
                              ads.Events("show_rwfa_ads").size(),
                          onScreen.count ? 1u : 0u);
                EXPECT_EQ(ads.rewards, onScreen.ad == Ad::rewarded ? 1 : 0);
                // The second request has its own counter, so a reward paid to the wrong callback
                // shows up here even if the total were right.
                EXPECT_EQ(askedRewards, 0);
                EXPECT_EQ(ads.CanReach("closeNoAd"), byPolicy && asked.ad == Ad::rewarded);
                EXPECT_FALSE(ads.Facade().isShowingAds);
                if (ads.CanReach("closeNoAd")) ads.Tap("closeNoAd");
                EXPECT_FALSE(ads.IsBlocked());
            }
        }
    }
}

TEST_P(BothModes, AnAdThatIsGoneAfterTheWaitLeavesNoOverlay) {
    AdsWorld ads(GetParam());
    ads.Policy().ShowForceAds(AdsPos::btnReset);
    // Both requests fall within one wait. Together they leave a single report, which is checked
    // below.
    ads.AskForReward();
    ads.Run(0.5f);
    EXPECT_TRUE(ads.IsBlocked());
    // The network goes after the wait has begun, so the request was accepted while an ad was there
    // and finds none when the wait ends.
    ads.Change(R"({"online": false})");
    ads.Run(1);
    EXPECT_FALSE(ads.IsBlocked());
    EXPECT_TRUE(ads.CanReach("closeNoAd"));
    ASSERT_EQ(ads.Events("ads_status").size(), 1u);
    EXPECT_EQ(ads.Events("ads_status")[0]["ads_stat"], "False");
}

TEST_P(BothModes, ARequestThatMeetsTheAppOpenAdLeavesNoOverlay) {
    AdsWorld ads(GetParam(), R"({"remote": {"isShowOA": 1}})");
    ads.Policy().ShowOpenAds();
    // Asked with no run in between, so the interstitial's request and the app-open ad are under
    // way together. Only the app-open ad may be shown.
    ads.Facade().ShowFAAds();
    ads.SitThroughAd();
    EXPECT_THAT(ads.Shown(), ElementsAre("maxOpen"));
    EXPECT_FALSE(ads.IsBlocked());
}

TEST_P(BothModes, TheAppOpenAdFollowsAReturnFromAnotherAppButNotFromAnAd) {
    AdsWorld ads(GetParam(), R"({"remote": {"isShowOA": 1}})");
    ads.AskForReward();
    ads.Run(2);
    // The rewarded ad is on screen here. A return to the app must not stack an app-open ad on top
    // of it, so the count of shown ads stays at 1 until the second return.
    ads.LeaveAndReturn();
    EXPECT_TRUE(ads.world.IsPaused());
    ads.SitThroughAd();
    EXPECT_EQ(ads.Shown().size(), 1u);

    ads.LeaveAndReturn();
    ads.SitThroughAd();
    EXPECT_EQ(ads.Shown().size(), 2u);
    EXPECT_EQ(ads.Shown().back(), "maxOpen");
}

TEST_P(BothModes, AnAppOpenAdThatFailsToLoadEndsTheStartUpWaitOnlySideBySide) {
    AdsWorld ads(GetParam(), R"({"ads": {"units": {"maxOpen": {"fill": false}}}})");
    // After the failed load, mode 0 reports the start-up wait as done, while mode 1 goes on
    // waiting until the retry below succeeds.
    EXPECT_EQ(ads.Facade().IsLoadOpenAdsDone(), GetParam() == 0);
    ads.Change(R"({"ads": {"units": {"maxOpen": {"fill": true}}}})");
    ads.Run(2);
    // The first request is the one that failed and the second is the retry, so the unit is asked
    // for again in both modes.
    EXPECT_THAT(ads.Requested("max", "appOpen"), ElementsAre("maxOpen", "maxOpen"));
    EXPECT_TRUE(ads.Facade().IsLoadOpenAdsDone());
}

TEST_P(BothModes, MaxRetriesBackOffInGameTimeAndASuccessResetsThem) {
    // With no latency, the gaps between failures are the back-off delays alone.
    AdsWorld ads(GetParam(), R"({"ads": {"fill": false, "latency": 0, "startLatency": 2}})");
    const auto failures = [&] { return ads.log.Count("Interstitial failed to load with error code: NoFill"); };
    // The delay doubles from 2 and stops growing at 64. The seven gaps add up to 190, so they fit
    // into the 200 that are watched, and an eighth would not.
    EXPECT_THAT(ads.GapsBetween(failures, 200), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    ads.Change(R"({"ads": {"units": {"maxFa": {"fill": true}}}})");
    ads.world.time.scale = 0;
    // 70 is longer than the longest delay of 64. A retry that ignored the time scale would have
    // loaded an ad by now, but none is ready until time runs again.
    ads.Run(70);
    EXPECT_FALSE(ads.Facade().CheckFA());
    ads.world.time.scale = 1;
    ads.Run(70);

    ads.Change(R"({"ads": {"units": {"maxFa": {"fill": false}}}})");
    ads.WatchInterstitial();
    // Without a reset the next gap would still be 64 and could not fit into 15. Gaps of 4 and 8
    // show that the doubling has started over.
    EXPECT_THAT(ads.GapsBetween(failures, 15), ElementsAre(4, 8));
}

TEST_P(BothModes, EachNetworkReportsItsRevenue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", R"({"ad_platform":"admob_sdk","ad_unit_name":"","ad_format":"","currency":"USD","ad_source":""})"},
        {onlyMaxFills, R"({"ad_platform":"applovin_max_sdk","ad_unit_name":"maxRw","ad_format":"REWARDED",)"
                       R"("currency":"USD","ad_source":"Test Network"})"}};
    for (const auto& [settings, expected] : cases) {
        AdsWorld ads(GetParam(), settings);
        ads.WatchRewarded();
        ASSERT_EQ(ads.Events("ad_impression").size(), 1u);
        Json report = ads.Events("ad_impression")[0];
        // The amount is a floating-point number, so it is compared with a tolerance and then
        // removed; the rest is compared as exact text, including the order of the keys.
        EXPECT_NEAR(report["value"].AsDouble(), 0.012, 1e-8);
        report.Remove("value");
        EXPECT_EQ(report.Dump(), expected);
    }
}

TEST_P(BothModes, TheChosenNetworksBannerLoadsHiddenAndPaysOnceWhenShown) {
    // The banner's network follows banner_type, not the mediation mode: 0 gives the MAX unit and 1
    // the AdMob unit.
    for (const int type : {0, 1}) {
        AdsWorld ads(GetParam(), Format(R"({{"remote": {{"banner_type": {}}}}})", type));
        EXPECT_FALSE(ads.world.FindNamed("TestBanner"));
        ads.Policy().ShowBanner();
        // Hidden again before the world runs, so the earlier request to show must not bring the
        // banner up later.
        ads.Facade().HiddenBanner();
        EXPECT_FALSE(ads.world.FindNamed("TestBanner"));
        ads.Policy().ShowBanner();
        ads.Run(1);
        EXPECT_TRUE(ads.world.FindNamed("TestBanner"));
        EXPECT_THAT(ads.Shown(), ElementsAre(type == 0 ? "maxBanner" : "admobBanner"));
        // ShowBanner was called twice, yet revenue is reported once, for the one banner that was
        // really displayed.
        EXPECT_EQ(ads.Events("ad_revenue", "attribution").size(), 1u);
    }
}

TEST_P(BothModes, OnlyTheFirstRequestForTheAdmobBannerIsCollapsible) {
    // With no fill the banner is asked for again and again, which yields three requests to compare
    // within the run.
    AdsWorld ads(GetParam(), R"({"remote": {"banner_type": 1, "banner_collab": 0}, "ads": {"fill": false}})");
    ads.Run(8);
    std::vector<bool> collapsible;
    // Only the presence of the key is tested, so its value does not matter here.
    for (const Json& request : ads.Events("request", "admob"))
        if (request["format"] == "banner") collapsible.push_back(request.Find("collapsible") != nullptr);
    EXPECT_THAT(collapsible, ElementsAre(true, false, false));
}

TEST_P(BothModes, ConsentIsAskedOnlyWhereTheRegionCallsForItEvenWhenMaxFails) {
    // A world with default settings is the counter-example: without the gdpr flag no consent form
    // appears.
    EXPECT_FALSE(AdsWorld(GetParam()).CanReach("acceptConsent"));
    AdsWorld ads(GetParam(), R"({"gdpr": true, "ads": {"maxStarts": false}})");
    ads.Tap("acceptConsent");
    EXPECT_FALSE(ads.CanReach("acceptConsent"));
    EXPECT_EQ(ads.Events("accepted", "consent").size(), 1u);
}

namespace {

/// Asks for ads, answers them, leaves the app and changes the network's luck, all in a random order.
class AdMonkey {
public:
    AdMonkey(int mode, uint64_t seed)
        : ads(mode, R"({"remote": {"isShowOA": 1}, "ads": {"duration": 1}})", seed), random(seed) {}

    void Act() {
        // Case 3 toggles between leaving and returning, and closeAd has two cases, so it is tried
        // twice as often as the other buttons. The default branch lets a random stretch of time
        // pass.
        switch (random.Range(0, 10)) {
            case 0: return Ask([&] { ads.Policy().ShowForceAds(AdsPos::btnReset); });
            case 1: return Ask([&] { ads.AskForReward(); });
            case 2: return ChangeLuck();
            case 3: return SetAway(!isAway);
            case 4: return TapIfThere("skipAd");
            case 5:
            case 6: return TapIfThere("closeAd");
            case 7: return TapIfThere("closeNoAd");
            case 8: return ads.Run();
            default: return ads.Run(random.Range(0.f, 1.5f));
        }
    }

    /// As a player who wants to get back to the game.
    void CloseEverything() {
        SetAway(false);
        for (int round = 0; round < 4; ++round) {
            ads.Run(1.2f);
            TapIfThere("closeAd");
            TapIfThere("closeNoAd");
        }
    }

    AdsWorld ads;

private:
    void Ask(const std::function<void()>& request) {
        // A player cannot press a game button while the world is paused, so such a request is
        // dropped rather than queued.
        if (!ads.world.IsPaused()) request();
    }
    void TapIfThere(std::string_view control) {
        if (!isAway && ads.CanReach(control)) ads.Tap(control);
    }
    // The flag changes together with Presence, since TapIfThere relies on it. Return can also be
    // called when the player never left, as CloseEverything does.
    void SetAway(bool away) {
        isAway = away;
        away ? ads.world.Use<Presence>().Leave(this) : ads.world.Use<Presence>().Return(this);
    }
    void ChangeLuck() {
        // Each call draws anew, so online, fill and shows each fail about a quarter of the time,
        // independently of one another.
        const auto mostly = [&] { return random.Chance(0.75f); };
        ads.Change(Format(R"({{"online": {}, "ads": {{"fill": {}, "shows": {}, "latency": {}}}}})", mostly(), mostly(),
                          mostly(), random.Range(0.f, 1.5f)));
    }

    Random random;
    bool isAway = false;
};

}  // namespace

TEST_P(BothModes, NoOrderOfEventsLeavesTheGameBlocked) {
    int allRewards = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        AdMonkey monkey(GetParam(), seed);
        AdsWorld& ads = monkey.ads;
        // Ten spells of 40 acts make 400 random acts per seed, with the state checked after each
        // spell. The seed and spell in the message tell which run to repeat.
        for (int spell = 0; spell < 10; ++spell) {
            for (int act = 0; act < 40; ++act) monkey.Act();
            monkey.CloseEverything();
            ASSERT_FALSE(ads.IsBlocked()) << "seed " << seed << ", spell " << spell;
            ASSERT_FALSE(ads.Facade().isShowingAds) << "seed " << seed << ", spell " << spell;
            ASSERT_EQ(ads.world.time.scale, 1);
        }
        // At most, not exactly: an ad that is skipped is counted as shown but pays no reward.
        EXPECT_LE(ads.rewards, std::ssize(ads.Events("show_rw_ads")) + std::ssize(ads.Events("show_rwfa_ads")));
        EXPECT_EQ(ads.Events("ad_revenue", "attribution").size(), ads.Shown().size());
        allRewards += ads.rewards;
    }
    // Guards against an empty success. If requests stopped reaching the screen, the checks above
    // would still pass, but too few rewards would be paid.
    EXPECT_GT(allRewards, 20);
}

}  // namespace brakvel
