/*
 * Checks the AdMob waterfall, which asks for one unit after another from the highest floor down,
 * with a pause after each failure and a longer one after a full round. Time is what most of these
 * tests measure: they count failure lines in the log while the world runs and compare the gaps
 * between them. The others follow the request list through shows, empty lists and failed starts,
 * and the manual manager is tested apart from the facade.
 */
#include "AdsWorld.h"
#include "game/ads/AdmobManualManager.h"
#include "game/launch/RemoteConfigController.h"

namespace brakvel {

// Seven failures give six gaps. Four gaps of 3 s lead through the five units, the 23 s gap is the
// rest after the round, and the last 3 s belongs to the second round. With the first failure at
// about 2 s, the seventh comes at about 40 s, inside the 42 s watched.
TEST(Waterfall, WalksFromTheHighestFloorDownRestsAndStartsOver) {
    AdsWorld ads(1, R"({"ads": {"fill": false, "latency": 0, "startLatency": 2}})");
    const auto failures = [&] { return ads.log.Count("interstitial ad failed to load an ad with error : "); };
    EXPECT_THAT(ads.GapsBetween(failures, 42), ElementsAre(3, 3, 3, 3, 23, 3));
    EXPECT_THAT(ads.Requested("admob", "interstitial"), ElementsAre("50", "30", "10", "hi", "me", "50", "30"));
}

// Units that do not fill would otherwise be asked for in every frame.
TEST(Waterfall, WaitsASecondAtLeastWhateverTheRecordSaysAndSaysSoOnce) {
    const char* faultyDelays[] = {R"({"TimeDelayLoad": null, "TimeDelayReload": null})",
                                  R"({"TimeDelayLoad": 0, "TimeDelayReload": 0})",
                                  R"({"TimeDelayLoad": -3, "TimeDelayReload": -0.5})"};
    for (const char* delays : faultyDelays) {
        SCOPED_TRACE(delays);
        AdsWorld ads(
            1,
            Format(R"({{"remote": {{"my_mediation": {}}}, "ads": {{"fill": false, "latency": 0, "startLatency": 2}}}})",
                   delays));
        const auto failures = [&] { return ads.log.Count("interstitial ad failed to load an ad with error : "); };
        // Null, zero and negative delays all end in the same rhythm: 1 s between units and 2 s at
        // the end of the round, which fits both delays at their minimum.
        EXPECT_THAT(ads.GapsBetween(failures, 12), ElementsAre(1, 1, 1, 1, 2, 1, 1, 1, 1));
        // The same record is loaded again, and the count below must stay at two rather than grow
        // to four.
        ads.Facade().ReInitAllData(RemoteConfigController::instance->My_mediation());
        ads.Run(1);
        EXPECT_EQ(ads.log.Count("is too short: the AdMob waterfall waits 1 s"), 2);  // one for each delay
    }

    AdsWorld ads(2, R"({"ads": {"fill": false, "latency": 0}})");
    auto& manual = ads.world.CreateObject("Manual").Add<AdmobManualManager>();
    // The manual manager gets its delay as an argument, here 0, and is held to the same minimum.
    // With two units the even gaps also show that it takes no rest.
    manual.Init({{"10", 10}, {"50", 50}}, {}, {}, 0);
    const auto failures = [&] { return ads.log.Count("interstitial ad failed to load an ad with error : "); };
    EXPECT_THAT(ads.GapsBetween(failures, 5.5f), ElementsAre(1, 1, 1, 1, 1));
}

TEST(Waterfall, MaxFillsTheGapAndAShowSendsTheWalkBackToTheTop) {
    AdsWorld ads(1, R"({"ads": {"units": {"50": {"fill": false}}}})");
    ads.WatchInterstitial();
    ads.Run(3);
    ads.WatchInterstitial();
    EXPECT_THAT(ads.Shown(), ElementsAre("maxFa", "30"));
    // MAX's show did not restart the walk, as 30 is asked for next. Only the show of 30 itself
    // sends it back to 50.
    EXPECT_THAT(ads.Requested("admob", "interstitial"), ElementsAre("50", "30", "50"));
    EXPECT_EQ(ads.Events("show_FA_ads").size(), 2u);
}

TEST(Waterfall, AnEmptyOneAsksForNothing) {
    ServicesWorld s(R"({"remote": {"my_mediation": {"TypeMediation": 1, "DataAdmobAutoFloorFA": {}}}})");
    s.Run(5);
    // AdMob is still started once; it is the requests that must be absent.
    EXPECT_EQ(s.Events("initialize", "admob").size(), 1u);
    EXPECT_THAT(s.Events("request", "admob"), IsEmpty());
}

TEST(Waterfall, AFailedAdmobStartIsTriedAgainOnReturnButAFailedMaxStartIsNot) {
    AdsWorld ads(1, R"({"ads": {"admobStarts": false, "maxStarts": false}})");
    EXPECT_FALSE(ads.Facade().CheckRW());
    ads.Change(R"({"ads": {"admobStarts": true, "maxStarts": true}})");
    ads.LeaveAndReturn();
    ads.Run(1);
    EXPECT_TRUE(ads.Facade().CheckRW());
    // MAX gets no second start on return, unlike in the side-by-side mode, where a network that is
    // down is started again.
    EXPECT_EQ(ads.Events("initialize", "max").size(), 1u);
}

TEST(Waterfall, TheManualManagerCyclesWithoutARestAndCountsNoShow) {
    AdsWorld ads(2, R"({"ads": {"fill": false, "latency": 0}})");
    auto& manual = ads.world.CreateObject("Manual").Add<AdmobManualManager>();
    // The units are walked by value and not in the order given: 2500, 30, 10.
    manual.Init({{"10", 10}, {"50", 2500}, {"30", 30}}, {{"rw", 1}}, {}, 1);
    ads.Run(3);
    EXPECT_EQ(manual.GetFA(), -1);

    ads.Change(R"({"ads": {"fill": true}})");
    ads.Run(2);
    EXPECT_THAT(ads.Requested("admob", "interstitial"), ElementsAre("50", "30", "10", "50"));
    // The value 2500 is reported as 2.5, a thousandth of it; -1 above stood for no loaded ad.
    EXPECT_EQ(manual.GetFA(), 2.5);

    manual.ShowAdRW();
    ads.SitThroughAd();
    // This manager leaves the show uncounted, yet the revenue below is still reported.
    EXPECT_THAT(ads.Events("show_rw_ads"), IsEmpty());
    EXPECT_EQ(ads.Events("ad_revenue", "attribution").at(0)["source"], "");
}

}  // namespace brakvel
