#include "game/ads/AdRevenue.h"

#include "engine/core/Log.h"
#include "game/analytics/FirebaseEvent.h"
#include "services/MaxSdk.h"
#include "services/MobileAds.h"

namespace brakvel {

namespace {

float Dollars(const AdValue& value) { return static_cast<float>(value.micros) / 1'000'000; }

}  // namespace

void ReportMaxRevenue(const MaxAdInfo& ad) {
    FirebaseEvent::LogEventAdsImpresstion(maxAdapterForAdjust, ad.AdUnitIdentifier, "", ad.AdFormat, ad.Revenue,
                                          ad.NetworkName);
}

void ReportAdmobRevenue(const AdValue& value, const std::string& platform) {
    FirebaseEvent::LogEventAdsImpresstion(platform, "", "", "", Dollars(value), "");
}

void ReportAndLogAdmobRevenue(const AdValue& value) {
    FirebaseEvent::LogEventAdsImpresstion(admobAdapterForAdjust, "", "", "", Dollars(value), admobAdapterForAdjust);
    Log::Info("App open ad paid {0} {1}.", value.micros, value.currencyCode);
}

}  // namespace brakvel
