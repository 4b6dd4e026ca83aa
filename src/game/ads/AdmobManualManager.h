#pragma once

#include <vector>

#include "game/ads/AdmobWaterfallManager.h"
#include "game/ads/DataAdsMediationConfig.h"

namespace brakvel {

/// A waterfall that cycles through plain floor lists without a rest and counts no shows. No mediation mode starts it.
class AdmobManualManager : public AdmobWaterfallManager {
public:
    static constexpr double notReady = -1;

    void Describe(Fields& fields) override;

    /// The banner has no waterfall, so its units are passed over.
    void Init(const std::vector<StructID>& interstitials, const std::vector<StructID>& rewarded,
              const std::vector<StructID>& banners, float stepDelay);
    /// The floor of the ready ad in dollars for one impression, or `notReady`.
    double GetFA() const { return interstitialAd.CanShowAd() ? valueFA : notReady; }
    double GetRW() const { return _rewardedAd.CanShowAd() ? valueRW : notReady; }
    void ShowFAAd() { interstitialAd.TryShow("Showing interstitial ad."); }
    void ShowAdRW() { _rewardedAd.TryShow("Showing Rw ad."); }

private:
    bool AcceptsStart(bool /*hasStatus*/) const override { return true; }
    void CallLoadFA() override;
    void CallLoadRW() override;

    std::vector<StructID> listManualIDFA, listManualIDRW;
    double valueFA = 0;
    double valueRW = 0;
};

}  // namespace brakvel
