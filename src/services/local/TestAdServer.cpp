/*
 * Settles how an ad request ends. Request logs it, looks up the unit's settings, chooses a failure
 * or none, and answers through the mailbox after the latency. Shows is asked separately, when a
 * loaded ad is to be drawn, so an ad can fill and still fail to show. Both rely on SettingsOf,
 * which lays a unit's own values over those for all ads.
 */
#include "services/local/TestAdServer.h"

#include "engine/scene/Fields.h"

namespace brakvel {

namespace {

// The last resort for the revenue, when the settings give none for the unit or for all ads.
double UsualRevenue(AdFormat format) {
    switch (format) {
        case AdFormat::rewarded: return 0.012;
        case AdFormat::interstitial: return 0.004;
        case AdFormat::appOpen: return 0.003;
        default: return 0.0005;
    }
}

}  // namespace

void TestAdServer::Request(TestAd wanted, std::function<void(const TestAd&)> filled,
                           std::function<void(const AdFailure&)> failed, std::vector<Json::Member> extras) {
    RecordAd("request", wanted, std::move(extras));
    const LocalSettings::AdUnit unit = SettingsOf(wanted);
    // SettingsOf leaves no field empty, so the optionals here are dereferenced without a test.
    wanted.revenue = *unit.revenue;

    // The first reason that fits is told: a request with no unit, made offline, fails with
    // InvalidAdUnitIdentifier.
    std::optional<AdFailure> failure;
    if (wanted.unit.empty())
        failure = {"InvalidAdUnitIdentifier", "the request names no unit"};
    else if (!Settings().online)
        failure = {"NoNetwork", "the device is offline"};
    else if (!*unit.fill)
        failure = {"NoFill", "nobody bid for " + wanted.unit};
    // The outcome is copied into the answer, so going offline during the latency no longer changes
    // it.
    After(*unit.latency, [=] {
        if (failure)
            failed(*failure);
        else
            filled(wanted);
    });
}

bool TestAdServer::Shows(const TestAd& ad) const { return *SettingsOf(ad).shows; }

void TestAdServer::RecordAd(std::string_view event, const TestAd& ad, std::vector<Json::Member> extras) const {
    // Format and unit go in front of the caller's extras.
    extras.insert(extras.begin(), {{"format", NameOf(ad.format)}, {"unit", ad.unit}});
    Record(ad.network, event, std::move(extras));
}

// If a rewarded unit sets only `fill`, its latency and `shows` come from all ads, and its revenue
// is 0.012 unless all ads have one.
LocalSettings::AdUnit TestAdServer::SettingsOf(const TestAd& ad) const {
    const LocalSettings::Ads& all = Settings().ads;
    const auto found = all.units.find(ad.unit);
    const LocalSettings::AdUnit own = found == all.units.end() ? LocalSettings::AdUnit{} : found->second;
    return {.fill = own.fill.value_or(all.fill),
            .shows = own.shows.value_or(all.shows),
            .latency = own.latency.value_or(all.latency),
            .revenue = own.revenue.value_or(all.revenue.value_or(UsualRevenue(ad.format)))};
}

}  // namespace brakvel
