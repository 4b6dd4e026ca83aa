/*
 * Turns ad reports into analytics events and attribution revenue. Three of the methods send a bare
 * event without parameters. The fourth sends an impression to analytics twice, under two names
 * with separately scaled values, and once to attribution. All of them reach their service through
 * the analytics component, so its Instance must be set before they send.
 */
#include "game/analytics/FirebaseEvent.h"

#include "game/analytics/FirebaseAnalyticsControl.h"
#include "game/launch/RemoteConfigController.h"
#include "services/Analytics.h"
#include "services/Attribution.h"

namespace brakvel {

namespace {

constexpr const char* currency = "USD";

template <class Service>
Service& Use() {
    return FirebaseAnalyticsControl::Instance->Use<Service>();
}

}  // namespace

void FirebaseEvent::LogFAADsCount() { Use<Analytics>().LogEvent(nameAdFA, {}); }

void FirebaseEvent::LogRwADsCount() { Use<Analytics>().LogEvent(nameAdReward, {}); }

void FirebaseEvent::LogRwFAADsCount() { Use<Analytics>().LogEvent(nameAdRewardFA, {}); }

void FirebaseEvent::LogEventAdsImpresstion(const std::string& platform, const std::string& adsUnitName,
                                           const std::string& /*adsPlacment*/, const std::string& adFormat,
                                           double adRev, const std::string& adNetwork) {
    // While events are being dropped this return skips attribution as well, so the impression
    // reaches neither service.
    if (FirebaseAnalyticsControl::IsDroppingEvents()) return;
    const auto send = [&](const char* event, int multiplier) {
        // Both events carry the same parameters except for the value: an adRev of 0.01 with a
        // multiplier of 3 is sent as 0.03. A multiplier of 0 still sends the event, with a value
        // of 0.
        Use<Analytics>().LogEvent(event, {{Analytics::ParameterAdPlatform, platform},
                                          {Analytics::ParameterAdUnitName, adsUnitName},
                                          {Analytics::ParameterAdFormat, adFormat},
                                          {Analytics::ParameterValue, adRev * multiplier},
                                          {Analytics::ParameterCurrency, currency},
                                          {Analytics::ParameterAdSource, adNetwork}});
    };
    send(Analytics::EventAdImpression, RemoteConfigController::instance->value_impress_ads);
    send(nameSuperAdsimpression, RemoteConfigController::instance->value_super_impression_ads);

    AdjustAdRevenue revenue{platform};
    revenue.SetRevenue(adRev, currency);
    Use<Attribution>().TrackAdRevenue(revenue);
}

}  // namespace brakvel
