/*
 * Runs the launch against test services whose remote values, delays and failures are given as
 * JSON, and checks which values RemoteConfigController ends up with and when start-up counts as
 * done. Time moves only as the tests run the world, so a change of services or a return to the
 * game can be placed before, during or after a fetch.
 */
#include "game/ads/AdsControl.h"
#include "game/launch/InitRemotePimAds.h"
#include "game/launch/RemoteConfigController.h"
#include "support/ServicesWorld.h"

namespace brakvel {

TEST(RemoteConfig, ANumberIsTruncatedAndAnythingElseLeavesTheField) {
    // The field starts at 1, so an expected 1 means that the text was refused: "7x" has a letter
    // left over, and 2147483648 is one more than an int holds. "-2147483648.5" is accepted because
    // cutting off its fraction gives exactly INT_MIN.
    const std::pair<const char*, int> cases[] = {
        {"2.9", 2}, {"-1.5", -1}, {" 4 ", 4}, {"1e2", 100}, {"abc", 1},        {"", 1},
        {"3,5", 1}, {"7x", 1},    {"NaN", 1}, {"1e999", 1}, {"2147483648", 1}, {"-2147483648.5", INT_MIN}};
    for (const auto& [text, expected] : cases) {
        ServicesWorld s(
            Format(R"({{"remote": {{"value_impress_ads": "{}", "money_values": "", "banner_type": "1"}}}})", text));
        const RemoteConfigController& remote = *RemoteConfigController::instance;
        // Read before the world runs, so it is the value from before the fetch, which an empty
        // remote text must not replace.
        const std::string shippedMoney = remote.money_values;
        s.Run(0.1f);
        EXPECT_EQ(remote.value_impress_ads, expected) << text;
        EXPECT_EQ(remote.money_values, shippedMoney);
        EXPECT_EQ(remote.banner_type, 1);
    }
}

TEST(RemoteConfig, AFailedFirstFetchLetsTheGameStartAndIsMadeUpOnceOnReturn) {
    for (const char* trouble : {R"({"online": false})", R"({"fetch": {"available": false}})"}) {
        SCOPED_TRACE(trouble);
        ServicesWorld s(R"({"remote": {"isShowRate": "1", "isRewardMap": "1", "my_mediation": {"IdFA": "late"}}})");
        const RemoteConfigController& remote = *RemoteConfigController::instance;
        s.Change(trouble);
        s.Run(0.1f);
        // Start-up is done although nothing was fetched, and the fields keep their own values, as
        // the 0 below shows.
        EXPECT_TRUE(s.The<InitRemotePimAds>().isLoadedDone);
        EXPECT_FALSE(remote.isFetching);
        EXPECT_EQ(remote.isShowRate, 0);

        s.Change(R"({"online": true, "fetch": {"available": true}})");
        // The first return makes up for the failed fetch and the second must not repeat it, hence
        // a single log line after two trips.
        for (int trip = 0; trip < 2; ++trip) {
            s.LeaveAndReturn();
            s.Run(1);
        }
        EXPECT_EQ(s.log.Count("Reinit RemoteConfig"), 1);
        EXPECT_EQ(remote.isShowRate, 1);
        EXPECT_EQ(remote.isRewardMap, 1);
        EXPECT_EQ(s.Get("AdsControl", "dataAdsMediationConfig")["IdFA"], "late");
    }
}

TEST(RemoteConfig, AReturnDuringASlowFetchStartsAnotherWhoseValuesTheFirstGoesOnWith) {
    // The first fetch begins at 0 and takes 5, while the second begins at about 1 and answers at
    // once. The value is therefore in at about 2, but start-up still waits for the first fetch and
    // goes on only in the last run.
    ServicesWorld s(R"({"remote": {"isShowRate": "1"}, "fetch": {"latency": 5, "succeeds": false}})");
    s.Run(1);
    s.Change(R"({"fetch": {"latency": 0, "succeeds": true}})");
    s.LeaveAndReturn();
    s.Run(1);
    EXPECT_EQ(RemoteConfigController::instance->isShowRate, 1);
    EXPECT_FALSE(s.The<InitRemotePimAds>().IsInitRemote());
    s.Run(4);
    EXPECT_TRUE(s.The<InitRemotePimAds>().IsInitAds());
    EXPECT_TRUE(RemoteConfigController::instance->IsFetch);
}

TEST(StartUp, WaitsForTheAppOpenAdOnlyWhenToldToAndTenSecondsAtMost) {
    // Only the value 1 waits for the ad: a delay of 3 ends start-up at about 3, and one of 99 is
    // cut off at 10. With 0 or 2 the delay does not matter.
    const struct {
        int isWaitOpen;
        float adLatency, startUpTime;
    } cases[] = {{0, 99, 0}, {2, 99, 0}, {1, 3, 3.1f}, {1, 99, 10}};
    for (const auto& example : cases) {
        ServicesWorld s(Format(R"({{"remote": {{"isWaitOpen": {}}}, "ads": {{"latency": {}}}}})", example.isWaitOpen,
                               example.adLatency));
        // Game time stands still, so the wait has to be measured in real time. The limit of 20 in
        // the loop ends the test even if start-up never finishes.
        s.world.time.scale = 0;
        while (!s.The<InitRemotePimAds>().isLoadedDone && s.world.time.realNow < 20) s.Run();
        EXPECT_NEAR(s.world.time.realNow, example.startUpTime, 0.15);
    }
}

}  // namespace brakvel
