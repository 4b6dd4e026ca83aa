/*
 * Checks the rules by which the policy grants, refuses and reports ads, and what the facade does
 * when it has nothing to serve. Most tests change one condition at a time, such as the tutorial,
 * the position, the time or the network, and look at the overlay and the ads_status events
 * straight after asking.
 */
#include "AdsWorld.h"

namespace brakvel {

TEST(Policy, AnInterstitialNeedsTheTutorialItsPositionAndItsTime) {
    AdsWorld ads(0, R"({"remote": {"dataAdsConfig": {"StructAds": {
        "btnReset": {"TimeShow": 30}, "btnMap": {"IsShow": false}, "btngara": {"IsShow": true}}}}})");
    // A granted request puts up the wait overlay within the call, so no run is needed before the
    // check. Asking has a side effect: when granted, an ad is on its way and must be sat through.
    const auto isGranted = [&](AdsPos position) {
        ads.Policy().ShowForceAds(position);
        return ads.IsBlocked();
    };
    EXPECT_FALSE(isGranted(AdsPos::btnReset));  // the time counts from the launch
    ads.Run(30);
    EXPECT_FALSE(isGranted(AdsPos::btnMap));
    // The settings spell this position "btngara", and the rule does not apply to btnGara, so
    // position names are matched by case.
    EXPECT_FALSE(isGranted(AdsPos::btnGara));
    ads.Policy().isDoneTut = false;
    EXPECT_FALSE(isGranted(AdsPos::btnReset));
    // A request refused by the rules is not reported at all, unlike one that was allowed but found
    // no ad.
    EXPECT_THAT(ads.Events("ads_status"), IsEmpty());

    ads.Policy().isDoneTut = true;
    EXPECT_TRUE(isGranted(AdsPos::btnReset));
    ads.SitThroughAd();
    EXPECT_EQ(ads.Events("ads_status").at(0).Dump(),
              R"({"ads_pos":"btnReset","ads_stat":"True","ads_type":"fa","internets":"true"})");

    ads.Run(28);
    ads.world.time.scale = 0;
    // Frozen time does not count. With these 10 the total would be 38 and the ad would be granted;
    // without them it is 28, and the last 2 bring it to 30.
    ads.Run(10);
    EXPECT_FALSE(isGranted(AdsPos::btnReset));
    ads.world.time.scale = 1;
    ads.Run(2);
    EXPECT_TRUE(isGranted(AdsPos::btnReset));
}

TEST(Policy, AMissedInterstitialIsOnlyReported) {
    AdsWorld ads;
    ads.Change(R"({"online": false})");
    ads.Policy().ShowForceAds(AdsPos::btnReset);
    EXPECT_FALSE(ads.IsBlocked() || ads.CanReach("closeNoAd"));
    // The request ends before any wait, so it is not counted, although it is reported.
    EXPECT_EQ(ads.Policy().countFA, 0);
    EXPECT_EQ(ads.Events("ads_status").at(0).Dump(),
              R"({"ads_pos":"btnReset","ads_stat":"False","ads_type":"fa","internets":"false"})");
}

TEST(Policy, TheShippedDefaultsAreGentle) {
    // Uses the plain services without the test record, so the values are those that apply when
    // nothing is sent from remote.
    ServicesWorld s;
    s.Run(1);
    AdsManager& policy = *AdsManager::instance;
    EXPECT_TRUE(AdsControl::Instance->CheckRW());
    EXPECT_EQ(s.Get("AdsControl", "dataAdsMediationConfig")["TypeMediation"], 0);
    EXPECT_THAT(policy.StructAds().StructAds, testing::Not(IsEmpty()));
    for (const auto& [position, rules] : policy.StructAds().StructAds) {
        // A rule under a name that is no position would never apply, so each name must exist in
        // the enum.
        EXPECT_THAT(EnumNames(AdsPos{}), testing::Contains(position));
        EXPECT_GE(rules.TimeShow, 120);
    }
    s.LeaveAndReturn();
    s.Run(1);
    EXPECT_THAT(s.Shown(), IsEmpty());
}

TEST(Policy, ARewardWhoseOwnerIsGoneIsDropped) {
    AdsWorld ads;
    Object& screen = ads.world.CreateObject("Screen");
    ads.Policy().ShowRewaredAds({screen, [&] { ++ads.rewards; }}, AdsPos::rwDaily);
    // The callback belongs to the screen. Destroying it before the ad ends must drop the reward,
    // not run it for an owner that is gone.
    screen.Destroy();
    ads.SitThroughAd();
    EXPECT_EQ(ads.rewards, 0);
}

TEST(Policy, TheFirstBannerWaitsUntilThereIsOne) {
    AdsWorld ads(0, R"({"ads": {"startLatency": 3}})");
    // Asked before the banner has loaded, so the request has to be remembered until the load
    // finishes.
    ads.Policy().ShowFirstBanner();
    ads.Run(3);
    EXPECT_TRUE(ads.world.FindNamed("TestBanner"));
}

TEST(Policy, TheInternetCheckFollowsTheNetwork) {
    AdsWorld ads;
    ads.Policy().Start(ads.Policy().CheckInternetRoutine());
    for (const bool online : {false, true}) {
        ads.Change(Format(R"({{"online": {}}})", online));
        // The routine notices a change only when it next looks, so the run must be long enough for
        // that.
        ads.Run(5.1f);
        EXPECT_EQ(ads.world.FindNamed("NoInternet") == nullptr, online);
    }
}

TEST(Facade, OtherModesAndADroppedRecordServeNothing) {
    for (const int mode : {0, 2, 7}) {
        AdsWorld ads(mode, R"({"remote": {"isShowOA": 1}})");
        // The broken text leaves mode 0 without a record, which makes it the third way to have
        // nothing to serve.
        if (mode == 0) ads.Facade().ReInitAllData("{");
        int actions = 0;
        // The sum shows both the answer and how often it came: 1 is a single "not shown", while
        // 100 or more means a show was claimed. The modes 2 and 7 give no answer, so the sum stays
        // 0.
        ads.Facade().ShowFAAds({ads.Policy(), [&](bool shown) { actions += shown ? 100 : 1; }});
        ads.Policy().ShowOpenAds();
        ads.Policy().ShowBanner();
        ads.AskForReward();
        ads.Run(2);
        EXPECT_THAT(ads.Shown(), IsEmpty());
        EXPECT_TRUE(ads.CanReach("closeNoAd"));
        EXPECT_EQ(actions, mode == 0 ? 1 : 0);
    }
}

}  // namespace brakvel
