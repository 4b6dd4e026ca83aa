/*
 * Pits two ad networks, AdMob and MAX, against each other with both running, and checks which of
 * them gets each interstitial, rewarded and app-open show. A test builds an AdsWorld whose JSON
 * overrides the units on offer or the remote settings, watches ads through it, and then reads back
 * the units requested, the units shown, the events sent and the rewards paid. The order of calls
 * matters, because a show leads to the next request: a request list therefore also tells what was
 * decided after each show.
 */
#include "AdsWorld.h"

namespace brakvel {

// MAX's 0.004 is first beaten by fa5, worth 0.005. Once fa5 has been shown, AdMob is asked for the
// next floor up, fa8, and stays there because the test's list yields nothing higher.
TEST(SideBySide, AdmobIsAskedToBeatMaxAndThenItself) {
    AdsWorld ads;  // MAX offers 0.004
    for (int count = 0; count < 3; ++count) ads.WatchInterstitial();
    // Four requests for three shows: the last fa8 is the ad loaded for a show that does not come.
    EXPECT_THAT(ads.Requested("admob", "interstitial"), ElementsAre("fa5", "fa8", "fa8", "fa8"));
    EXPECT_THAT(ads.Shown(), ElementsAre("fa5", "fa8", "fa8"));
    EXPECT_EQ(ads.Events("show_FA_ads").size(), 3u);
    EXPECT_EQ(ads.rewards, 0);
}

TEST(SideBySide, TheBenchmarkIsTriedOnlyAfterAShow) {
    // The value 6 lies between the floors fa5 and fa8, so the benchmark takes its turn after the
    // first show and fa8 follows after the second.
    AdsWorld ads(0, R"({"remote": {"my_mediation": {"BenchmarkFA": {"Id": "bench", "Value": 6}}}})");
    ads.WatchInterstitial();
    ads.WatchInterstitial();
    EXPECT_THAT(ads.Requested("admob", "interstitial"), ElementsAre("fa5", "bench", "fa8"));
}

TEST(SideBySide, RewardedAdsHaveTheirOwnFloorsAndBenchmark) {
    AdsWorld ads(0, R"({"remote": {"my_mediation": {"BenchmarkRW": {"Id": "bench", "Value": 16}}}})");  // MAX: 0.012
    ads.WatchRewarded();
    ads.WatchRewarded();
    EXPECT_THAT(ads.Requested("admob", "rewarded"), ElementsAre("rw15", "bench", "rw20"));
}

// MAX wins at 0.0081 against fa8's 0.008, and loses at exactly 0.008. In the last case fa5 does
// not fill, so MAX shows although its offer is the lower one.
TEST(SideBySide, TheMoreValuableNetworkShowsAndATieGoesToAdmob) {
    const std::pair<const char*, const char*> cases[] = {{R"({"maxFa": {"revenue": 0.0081}})", "maxFa"},
                                                         {R"({"maxFa": {"revenue": 0.008}})", "fa8"},
                                                         {R"({"fa5": {"fill": false}})", "maxFa"}};
    for (const auto& [units, winner] : cases) {
        // Format turns each doubled brace into a single one; only the lone pair takes the units.
        AdsWorld ads(0, Format(R"({{"ads": {{"units": {}}}}})", units));
        ads.WatchInterstitial();
        EXPECT_THAT(ads.Shown(), ElementsAre(winner)) << units;
    }
}

// Since rw15 never fills, MAX has the only rewarded ad, and it competes with the interstitial fa5
// at 0.005. At 0.0051 the rewarded ad is shown and loaded again, hence two loads. At 0.005 the tie
// goes to fa5 and the unused rewarded ad is kept, hence one load. Between 0.0046 and 0.0044 lies
// the limit below which the unused ad is replaced.
TEST(SideBySide, AnInterstitialWorthAsMuchStandsInForTheReward) {
    const struct {
        const char* maxRewarded;
        const char* shown;
        const char* counted;
        size_t maxLoads;
    } cases[] = {{R"({"revenue": 0.0051})", "maxRw", "show_rw_ads", 2},
                 {R"({"revenue": 0.005})", "fa5", "show_rwfa_ads", 1},
                 {R"({"revenue": 0.0046})", "fa5", "show_rwfa_ads", 1},
                 {R"({"revenue": 0.0044})", "fa5", "show_rwfa_ads", 2},  // cheap enough to be loaded afresh
                 {R"({"fill": false, "latency": 99})", "fa5", "show_rwfa_ads", 1}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.maxRewarded);
        AdsWorld ads(
            0, Format(R"({{"ads": {{"units": {{"rw15": {{"fill": false}}, "maxRw": {}}}}}}})", example.maxRewarded));
        ads.WatchRewarded();
        EXPECT_THAT(ads.Shown(), ElementsAre(example.shown));
        EXPECT_EQ(ads.Events(example.counted).size(), 1u);
        EXPECT_EQ(ads.Requested("max", "rewarded").size(), example.maxLoads);
        EXPECT_EQ(ads.rewards, 1);

        ads.WatchInterstitial();
        EXPECT_EQ(ads.rewards, 1);
    }
}

TEST(SideBySide, CheapRewardedAdsAreRefreshedFourTimesAtMost) {
    AdsWorld ads(0, R"({"ads": {"units": {"rw15": {"fill": false}, "maxRw": {"revenue": 0.001}}}})");
    for (int count = 0; count < 6; ++count) ads.WatchRewarded();
    EXPECT_EQ(ads.rewards, 6);
    // One first load and four refreshes, although six shows passed over the cheap ad.
    EXPECT_EQ(ads.Requested("max", "rewarded").size(), 1u + 4);
}

TEST(SideBySide, OnReturnOnlyANetworkThatIsDownIsStartedAgainAndRevenueIsStillReportedOnce) {
    AdsWorld ads(0, R"({"ads": {"admobStarts": false, "maxStarts": false}})");
    ads.LeaveAndReturn();
    ads.Run(1);
    ads.Change(R"({"ads": {"maxStarts": true}})");
    ads.LeaveAndReturn();
    ads.Run(1);
    // One start at launch and one on each of the two returns; only the last succeeds.
    EXPECT_EQ(ads.Events("initialize", "max").size(), 3u);
    ads.Policy().ShowBanner();
    ads.Run(1);
    ASSERT_TRUE(ads.world.FindNamed("TestBanner"));

    ads.Change(R"({"ads": {"admobStarts": true, "units": {"rw15": {"fill": false}}}})");
    ads.LeaveAndReturn();
    ads.Run(1);
    EXPECT_EQ(ads.Events("initialize", "max").size(), 3u);  // it was up, so its banner stays
    EXPECT_TRUE(ads.world.FindNamed("TestBanner"));
    ads.WatchRewarded();
    EXPECT_THAT(ads.Shown(), ElementsAre("maxBanner", "maxRw"));
    // One report for the banner and one for the rewarded ad. A listener added again with each
    // restart would report the same revenue more than once.
    EXPECT_EQ(ads.Events("ad_revenue", "attribution").size(), 2u);
    // AdMob was still down at all three returns, so launch and returns make four starts.
    EXPECT_EQ(ads.Events("initialize", "admob").size(), 4u);
}

TEST(SideBySide, AChangeOfModeLeavesOneManagerListening) {
    AdsWorld ads;
    // The first manager has already started in the other mode. If it went on listening after the
    // switch, one rewarded show would give two revenue reports or two rewards.
    ads.Facade().ReInitAllData(R"({"TypeMediation": 1, "IdRW": "maxRw"})");
    ads.Run(1);
    ads.WatchRewarded();
    EXPECT_EQ(ads.Events("ad_revenue", "attribution").size(), 1u);
    EXPECT_EQ(ads.rewards, 1);
}

TEST(SideBySide, TheAppOpenAdComesFromTheNetworkThatTheRecordNames) {
    // Indexed by the type in the record: 0 shows MAX's ad, 1 AdMob's, and 2 shows none and never
    // reports an ad as loaded.
    const std::vector<std::string> shown[] = {{"maxOpen"}, {"admobOpen"}, {}};
    for (int type = 0; type < 3; ++type) {
        AdsWorld ads(0, Format(R"({{"remote": {{"isShowOA": 1, "my_mediation": {{"TypeOpenAds": {}}}}}}})", type));
        EXPECT_EQ(ads.Facade().IsLoadOpenAdsDone(), type < 2);
        ads.LeaveAndReturn();
        ads.Run(0.5f);
        EXPECT_EQ(ads.Shown(), shown[type]);
    }
}

TEST(SideBySide, WithoutFloorListsAdmobIsNeverAskedAndMaxServesBoth) {
    // A null list leaves AdMob without a single floor to ask for, which must end in no request
    // rather than in a failure of the shows.
    AdsWorld ads(0, R"({"remote": {"my_mediation": {"ListIDAddValueFA": null, "ListIDAddValueRW": null}}})");
    ads.WatchInterstitial();
    ads.WatchRewarded();
    EXPECT_THAT(ads.Requested("admob", "interstitial"), IsEmpty());
    EXPECT_THAT(ads.Requested("admob", "rewarded"), IsEmpty());
    EXPECT_THAT(ads.Shown(), ElementsAre("maxFa", "maxRw"));
    EXPECT_EQ(ads.rewards, 1);
}

}  // namespace brakvel
