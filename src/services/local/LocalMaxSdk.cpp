/*
 * Plays the part of the MAX network with test ads. A full-screen ad is in `loading` until the test
 * server answers, then in `loaded` until Show takes it out and hands it to the player, so one load
 * gives one show. Outcomes reach the game as events of the ad's format. A banner has its own path:
 * CreateBanner makes a strip, and LoadBanner fills it.
 */
#include "services/local/LocalMaxSdk.h"

#include "services/local/TestAdPlayer.h"

namespace brakvel {

namespace {

constexpr const char* network = "max";
constexpr float bannerRetryTime = 30;  // real seconds

MaxAdInfo InfoOf(const TestAd& ad) {
    // Indexed by the value of AdFormat, so the order must follow that enum: banner is 3 and gives
    // "BANNER".
    constexpr std::array formats{"APPOPEN", "INTER", "REWARDED", "BANNER", "NATIVE"};
    return {ad.unit, formats.at(static_cast<size_t>(ad.format)), "Test Network", ad.revenue};
}

}  // namespace

void LocalMaxSdk::InitializeSdk() {
    Record(network, "initialize");
    const LocalSettings::Ads& ads = Settings().ads;
    After(ads.startLatency, [this, starts = ads.maxStarts] { callbacks.OnSdkInitializedEvent.Raise({starts}); });
}

void LocalMaxSdk::Load(AdFormat format, const std::string& unit, MaxAdEvents& events) {
    const Slot slot{format, unit};
    // A second load of a slot that is still waiting is dropped, and the events of the first serve
    // both.
    if (!loading.insert(slot).second) return;
    world.Use<TestAdServer>().Request(
        {network, format, unit},
        [=, this, &events](const TestAd& ad) {
            // Cleared before the event is raised, so that a handler can call Load for the same
            // unit at once.
            loading.erase(slot);
            // Replaces an ad that was loaded earlier and not shown.
            loaded.insert_or_assign(slot, ad);
            events.loaded.Raise(InfoOf(ad));
        },
        [=, this, &events](const AdFailure& failure) {
            loading.erase(slot);
            events.loadFailed.Raise({unit, failure.code, failure.message});
        });
}

bool LocalMaxSdk::IsReady(AdFormat format, const std::string& unit) const {
    return loaded.contains({format, unit}) && Settings().online;
}

void LocalMaxSdk::Show(AdFormat format, const std::string& unit, MaxAdEvents& events) {
    const auto failed = [&events, unit](const AdFailure& failure) {
        events.displayFailed.Raise({unit, failure.code, failure.message});
    };
    // Taken out before it plays, so a second Show cannot play the same ad again.
    const auto taken = loaded.extract({format, unit});
    if (!taken) return Later([failed] { failed({"AdNotReady", "no ad is loaded"}); });

    const auto opened = [&events, info = InfoOf(taken.mapped())] {
        events.displayed.Raise();
        events.revenuePaid.Raise(info);
    };
    const auto closed = [&events](bool earnedReward) {
        // The reward comes before `hidden`, so a handler of `hidden` can already count on it.
        if (earnedReward) events.receivedReward.Raise();
        events.hidden.Raise();
    };
    world.Use<TestAdPlayer>().Play({taken.mapped(), opened, closed, failed});
}

void LocalMaxSdk::CreateBanner(const std::string& unit, AdPosition /*position*/) {
    const auto paid = [this](const TestAd& ad) { callbacks.Banner.revenuePaid.Raise(InfoOf(ad)); };
    // A unit that has a banner gets neither a second strip nor a second series of requests.
    if (banners.try_emplace(unit, world, "ui/local/banner", paid).second) LoadBanner(unit);
}

void LocalMaxSdk::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
    Record(network, "bannerParameter", {{"unit", unit}, {"key", key}, {"value", value}});
}

void LocalMaxSdk::LoadBanner(const std::string& unit) {
    world.Use<TestAdServer>().Request(
        {network, AdFormat::banner, unit},
        [this](const TestAd& ad) {
            // The strip is there by now, since CreateBanner adds it before the request and nothing
            // removes it.
            banners.at(ad.unit).Fill(ad);
            callbacks.Banner.loaded.Raise(InfoOf(ad));
        },
        [this, unit](const AdFailure& failure) {
            callbacks.Banner.loadFailed.Raise({unit, failure.code, failure.message});
            After(bannerRetryTime, [this, unit] { LoadBanner(unit); });
        });
}

void LocalMaxSdk::SetBannerWanted(const std::string& unit, bool wanted) {
    if (const auto banner = banners.find(unit); banner != banners.end()) banner->second.SetWanted(wanted);
}

}  // namespace brakvel
