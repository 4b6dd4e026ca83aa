/*
 * Maps the calls for each format onto shared helpers: the full-screen methods pass their AdFormat,
 * and where needed the matching events, to Load, IsReady or Show. A format and a unit together
 * make the key of `loading` and `loaded`, so one unit name under two formats stands for two ads.
 * Banners are kept by unit alone.
 */
#pragma once

#include <map>
#include <set>

#include "services/MaxSdk.h"
#include "services/local/TestAdStrip.h"

namespace brakvel {

class LocalMaxSdk : public MaxSdk, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    // The key is ignored, neither kept nor recorded.
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override;

    void LoadAppOpenAd(const std::string& unit) override { Load(AdFormat::appOpen, unit, callbacks.AppOpen); }
    bool IsAppOpenAdReady(const std::string& unit) const override { return IsReady(AdFormat::appOpen, unit); }
    void ShowAppOpenAd(const std::string& unit) override { Show(AdFormat::appOpen, unit, callbacks.AppOpen); }

    void LoadInterstitial(const std::string& unit) override {
        Load(AdFormat::interstitial, unit, callbacks.Interstitial);
    }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(AdFormat::interstitial, unit); }
    void ShowInterstitial(const std::string& unit) override {
        Show(AdFormat::interstitial, unit, callbacks.Interstitial);
    }

    void LoadRewardedAd(const std::string& unit) override { Load(AdFormat::rewarded, unit, callbacks.Rewarded); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(AdFormat::rewarded, unit); }
    void ShowRewardedAd(const std::string& unit) override { Show(AdFormat::rewarded, unit, callbacks.Rewarded); }

    void CreateBanner(const std::string& unit, AdPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    // Has no effect until CreateBanner has been called for the unit.
    void ShowBanner(const std::string& unit) override { SetBannerWanted(unit, true); }
    void HideBanner(const std::string& unit) override { SetBannerWanted(unit, false); }

private:
    using Slot = std::pair<AdFormat, std::string>;

    // `events` must belong to `callbacks`, because it is held by reference until the request is
    // answered.
    void Load(AdFormat format, const std::string& unit, MaxAdEvents& events);
    /// A loaded ad does not play while the device is offline.
    bool IsReady(AdFormat format, const std::string& unit) const;
    // Uses the ad up, so the unit needs another Load before its next show.
    void Show(AdFormat format, const std::string& unit, MaxAdEvents& events);
    // Calls itself again after each failure, so it is started once for each banner.
    void LoadBanner(const std::string& unit);
    void SetBannerWanted(const std::string& unit, bool wanted);

    std::set<Slot> loading;
    std::map<Slot, TestAd> loaded;
    // Strips stay here as long as this object lives, even when hidden.
    std::map<std::string, TestAdStrip> banners;
};

}  // namespace brakvel
