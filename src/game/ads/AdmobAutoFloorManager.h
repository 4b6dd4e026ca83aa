#pragma once

#include <optional>

#include "game/ads/AdmobWaterfallManager.h"
#include "game/ads/DataAdsMediationConfig.h"

namespace brakvel {

/// The AdMob side of the waterfall mode: the floors from the top, `IdHi`, `IdMe`, a rest, and over again.
class AdmobAutoFloorManager : public AdmobWaterfallManager {
public:
    void Describe(Fields& fields) override;

    /// A later call only replaces the units and delays.
    void Init(const DataAdsMediationConfig& record);
    void ReInit(const DataAdsMediationConfig& record) { Init(record); }
    /// Has the facade apply the record again when AdMob is down, or when forced.
    void ReInit(bool isForce);

    bool GetFA() const { return interstitialAd.CanShowAd(); }
    bool GetRW() const { return _rewardedAd.CanShowAd(); }
    void ShowFAAd();
    void ShowAdRW();

private:
    using Waterfall = std::optional<DataAdmobAutoFloor>;

    bool AcceptsStart(bool hasStatus) const override { return hasStatus; }
    void CallLoadFA() override;
    void CallLoadRW() override;
    /// Nothing from an empty waterfall, or past its end, where it has `step` start over after the rest.
    const std::string* NextUnit(const Waterfall& units, int& position, std::function<void()> step);

    Waterfall listManualIDFA, listManualIDRW;
    float delayReload = 0;  ///< game seconds of rest after a pass that failed to its end
};

}  // namespace brakvel
