/*
 * Checks which events reach analytics and attribution, under what names and with what values.
 * Calls go in through the game's own logging classes, and the fake services in ServicesWorld keep
 * what arrives. The short run at the start of most tests lets the services come up first, because
 * nearly everything logged while the remote settings are being fetched is dropped and not sent
 * later.
 */
#include "engine/storage/Preferences.h"
#include "game/ads/GadsmeManager.h"
#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/analytics/FirebaseEvent.h"
#include "support/ServicesWorld.h"

namespace brakvel {

TEST(Analytics, AChoiceIsTheNameOfTheParameter) {
    ServicesWorld s;
    s.Run(0.1f);
    FirebaseAnalyticsControl& analytics = *FirebaseAnalyticsControl::Instance;
    analytics.LogEventMode(mode::gamemode_police_start);
    analytics.LogEventTut(Tutorials::tut_step_4);
    // Numbers are padded with zeros to a width that depends on the event: two digits for
    // characters and stunts, three for bikes, so 12 becomes bike_012.
    analytics.LogEventCharacter(1);
    analytics.LogEventBike(12);
    analytics.LogEventStunt(3);
    analytics.LogEventCamera(camType::camera_first_person);
    analytics.LogEventLanguage(language::espanol);

    const std::pair<const char*, const char*> events[] = {{"choose_mode", "gamemode_police_start"},
                                                          {"tutorials", "tut_step_4"},
                                                          {"character_selected", "character_01"},
                                                          {"bike_paid", "bike_012"},
                                                          {"stunt_unlocked", "stunt_03"},
                                                          {"Camera_type", "camera_first_person"},
                                                          {"espanol", "espanol"}};
    for (const auto& [event, parameter] : events)
        EXPECT_EQ(s.Events(event).at(0), Json::Record({{parameter, 1}})) << event;
}

TEST(Analytics, OnlyTheAdCountsGetThroughWhileFetching) {
    ServicesWorld s(R"({"fetch": {"latency": 5}})");
    s.Run(1);
    FirebaseAnalyticsControl::Instance->LogEventLanguage(language::english);
    FirebaseAnalyticsControl::Instance->LogEventAds(adType::fa, AdsPos::btnMap, true);
    FirebaseAnalyticsControl::Instance->LogTimePlay();
    FirebaseEvent::LogEventAdsImpresstion("admob_sdk", "", "", "", 1, "");
    FirebaseEvent::LogFAADsCount();
    // Twenty seconds outlast the 5 s fetch and also the first play time milestone at 10 s, so an
    // event that was merely queued, or a timer that had started after all, would show up here.
    s.Run(20);
    for (const char* event : {"english", "ads_status", "TE_status", "ad_impression"})
        EXPECT_TRUE(s.Events(event).empty()) << event;
    EXPECT_TRUE(s.Events("ad_revenue", "attribution").empty());
    EXPECT_EQ(s.Events("show_FA_ads").size(), 1u);
}

TEST(Analytics, RevenueIsScaledForAnalyticsButNotForAttribution) {
    // The factors arrive as strings. A revenue of 0.002 becomes 0.002 * 3 = 0.006 in one event and
    // 0.002 * 5 = 0.01 in the other, while attribution gets the 0.002 unchanged.
    ServicesWorld s(R"({"remote": {"value_impress_ads": "3", "value_super_impression_ads": "5"}})");
    s.Run(0.1f);
    FirebaseEvent::LogEventAdsImpresstion("admob_sdk", "", "", "", 0.002, "");
    EXPECT_DOUBLE_EQ(s.Events("ad_impression").at(0)["value"].AsDouble(), 0.006);
    EXPECT_DOUBLE_EQ(s.Events("super_impression_ads").at(0)["value"].AsDouble(), 0.01);
    EXPECT_EQ(s.Events("ad_revenue", "attribution").at(0).Dump(),
              R"({"source":"admob_sdk","revenue":0.002,"currency":"USD"})");
}

TEST(Analytics, ABoardsImpressionIsReportedUnderItsOwnPlatform) {
    ServicesWorld s;
    s.Run(0.1f);
    // No factor is set in this record, so the net revenue of 0.25 passes through as it is.
    GadsmeManager::Instance()->OnImpression({.adFormat = {"video"}, .netRevenue = 0.25});
    EXPECT_EQ(s.Events("ad_impression").at(0).Dump(),
              R"({"ad_platform":"gadsme","ad_unit_name":"","ad_format":"video","value":0.25,"currency":"USD",)"
              R"("ad_source":""})");
}

TEST(Analytics, PlayTimeMilestonesRunOnceInRealTime) {
    ServicesWorld s;
    s.Run(0.1f);
    // With the game's time stopped, milestones can only come from real time. The second
    // LogTimePlay must not start a second series, which would double each event.
    s.world.time.scale = 0;
    FirebaseAnalyticsControl::Instance->LogTimePlay();
    FirebaseAnalyticsControl::Instance->LogTimePlay();
    const double start = s.world.time.realNow;
    // Before a milestone, sent is the number of events so far; afterwards it is the index of the
    // new one.
    for (size_t sent = 0; const int second : {10, 20, 30, 45, 60, 90, 120, 180, 300, 600}) {
        // Runs to half a second before the milestone, then 1 s across it: for 10 s that is 9.5 and
        // 10.5. The step is worked out from the clock each time, so that rounding does not add up
        // over 600 s.
        s.Run(static_cast<float>(start + second - 0.5 - s.world.time.realNow));
        EXPECT_EQ(s.Events("TE_status").size(), sent);
        s.Run(1);
        EXPECT_EQ(s.Events("TE_status").at(sent++), Json::Record({{Format("Played_{}s", second), 1}}));
    }
    EXPECT_EQ(s.world.Use<Preferences>().GetInt("FIRST_PLAY"), 1);
}

}  // namespace brakvel
