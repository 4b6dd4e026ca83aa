/*
 * Reports what ads earned, from two ad services, through one analytics event. MAX gives its
 * revenue ready to pass on, while an AdMob value is first converted from micros.
 */
#include "game/ads/AdRevenue.h"

#include "engine/core/Log.h"
#include "game/analytics/FirebaseEvent.h"
#include "services/MaxSdk.h"
#include "services/MobileAds.h"

namespace brakvel {

namespace {

// Micros are millionths, so 2500 becomes 0.0025. The cast comes first because an integer division
// would drop the fraction.
float Dollars(const AdValue& value) { return static_cast<float>(value.micros) / 1'000'000; }

}  // namespace

void ReportMaxRevenue(const std::string& platform, const MaxAdInfo& ad) {
    FirebaseEvent::LogEventAdsImpresstion(platform, ad.AdUnitIdentifier, "", ad.AdFormat, ad.Revenue, ad.NetworkName);
}

void ReportAdmobRevenue(const std::string& platform, const AdValue& value) {
    FirebaseEvent::LogEventAdsImpresstion(platform, "", "", "", Dollars(value), "");
}

void ReportAndLogAdmobRevenue(const std::string& platform, const AdValue& value) {
    // The platform also fills the last place, where ReportMaxRevenue passes the network's name.
    FirebaseEvent::LogEventAdsImpresstion(platform, "", "", "", Dollars(value), platform);
    Log::Info("App open ad paid {0} {1}.", value.micros, value.currencyCode);
}

}  // namespace brakvel
