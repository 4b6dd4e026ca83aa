#pragma once

#include <optional>

#include "game/ads/AdmobWaterfallManager.h"
#include "game/ads/DataAdsMediationConfig.h"

namespace brakvel {

/// The AdMob side of the waterfall mode: the floors from the top, `IdHi`, `IdMe`, a rest, and over again.
class AdmobAutoFloorManager : public AdmobWaterfallManager {
public:
    using Waterfall = std::optional<DataAdmobAutoFloor>;

    void Describe(Fields& fields) override;

    /// A later call only replaces the units and delays. The banner has no waterfall, so its units are passed over.
    void Init(const Waterfall& interstitials, const Waterfall& rewarded, const Waterfall& banners, float stepDelay,
              float passDelay);
    void ReInit(const Waterfall& interstitials, const Waterfall& rewarded, const Waterfall& banners, float stepDelay,
                float passDelay) {
        Init(interstitials, rewarded, banners, stepDelay, passDelay);
    }
    /// Has the facade apply the record again when AdMob is down, or when forced.
    void ReInit(bool isForce);

    bool GetFA() const { return interstitialAd.CanShowAd(); }
    bool GetRW() const { return _rewardedAd.CanShowAd(); }
    void ShowFAAd();
    void ShowAdRW();

private:
    bool AcceptsStart(bool hasStatus) const override { return hasStatus; }
    void CallLoadFA() override;
    void CallLoadRW() override;
    /// Nothing from an empty waterfall, or past its end, where it has `step` start over after the rest.
    const std::string* NextUnit(const Waterfall& units, int& position, std::function<void()> step);

    Waterfall listManualIDFA, listManualIDRW;
    float delayReload = 0;                          ///< game seconds of rest after a pass that failed to its end
    std::string maxAdapterForAdjust = maxPlatform;  ///< in none of its reports
};

}  // namespace brakvel
