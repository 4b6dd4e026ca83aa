#pragma once

#include <string>

namespace brakvel {

/// What the ad managers report: the counts of shown ads, and revenue.
class FirebaseEvent {
public:
    static constexpr const char* nameAdFA = "show_FA_ads";
    static constexpr const char* nameAdReward = "show_rw_ads";
    static constexpr const char* nameAdRewardFA = "show_rwfa_ads";
    static constexpr const char* nameSuperAdsimpression = "super_impression_ads";

    /// The counts are sent even while the remote configuration is fetching.
    static void LogFAADsCount();
    static void LogRwADsCount();
    /// An interstitial in place of a rewarded ad.
    static void LogRwFAADsCount();

    /// To analytics, scaled by the remote multipliers, and to attribution as it is. `adRev` is in dollars.
    static void LogEventAdsImpresstion(const std::string& platform, const std::string& adsUnitName,
                                       const std::string& adsPlacment, const std::string& adFormat, double adRev,
                                       const std::string& adNetwork);
};

}  // namespace brakvel
