/*
 * Sets up a started world for the ad tests, in which the base settings, the mediation mode and the
 * test's own settings are laid over one another and then run once before the test takes over.
 * Tests ask for ads through the policy or the facade, sit through them, and read the outcome from
 * the recorded events, the reward count and the overlay check.
 */
#pragma once

#include "game/ads/AdsControl.h"
#include "game/ads/AdsManager.h"
#include "support/ServicesWorld.h"

namespace brakvel {

using testing::ElementsAre;
using testing::IsEmpty;

/// Started services whose mediation record serves both modes, and which allow an interstitial at any reset.
struct AdsWorld : ServicesWorld {
    explicit AdsWorld(int mode = 0, std::string_view settings = "{}", uint64_t seed = 1)
        : ServicesWorld(R"({"remote": {
        "dataAdsConfig": {"ConfigBanner": {"IsShow": true}, "StructAds": {"btnReset": {"IsShow": true}}},
        "my_mediation": {
          "MaxSDKKey": "secret-key", "IdFA": "maxFa", "IdRW": "maxRw", "IdBN": "maxBanner", "IdOpenAds": "maxOpen",
          "IdBNAdmob": "admobBanner", "IdOpenAdsAdmob": "admobOpen", "ValueAdd": 0.5,
          "ListIDAddValueFA": [{"Id": "fa8", "Value": 8}, {"Id": "fa1", "Value": 1}, {"Id": "fa5", "Value": 5}],
          "ListIDAddValueRW": [{"Id": "rw15", "Value": 15}, {"Id": "rw20", "Value": 20}],
          "TimeDelayLoad": 3, "TimeDelayReload": 20,
          "DataAdmobAutoFloorFA": {"IdHi": "hi", "IdMe": "me",
            "ListManualID": [{"Id": "10", "Value": 10}, {"Id": "50", "Value": 50}, {"Id": "30", "Value": 30}]},
          "DataAdmobAutoFloorRW": {"ListManualID": [{"Id": "rwTop", "Value": 9}]}}}})",
                        seed) {
        // The doubled braces are Format's escapes, so mode 1 sends {"remote": {"my_mediation":
        // {"TypeMediation": 1}}}. The test's settings follow, so they can override both this mode
        // and the base text.
        Change(Format(R"({{"remote": {{"my_mediation": {{"TypeMediation": {}}}}}}})", mode));
        Change(settings);
        Run(1);
    }

    AdsManager& Policy() { return *AdsManager::instance; }
    AdsControl& Facade() { return *AdsControl::Instance; }
    void AskForReward() {
        Policy().ShowRewaredAds({Policy(), [this] { ++rewards; }}, AdsPos::rwDaily);
    }
    void WatchRewarded() {
        AskForReward();
        SitThroughAd();
    }
    void WatchInterstitial() {
        Policy().ShowForceAds(AdsPos::btnReset);
        SitThroughAd();
    }
    // Any one of the three signs counts: the wait overlay, the overlay of a running ad, or a
    // paused world.
    bool IsBlocked() { return world.FindNamed("AdWait") || world.FindNamed("AdShowing") || world.IsPaused(); }

    int rewards = 0;
};

}  // namespace brakvel
