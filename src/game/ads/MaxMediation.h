#pragma once

#include "game/ads/MaxManager.h"

namespace brakvel {

/// The MAX side of the waterfall mode. It starts the SDK once for a run of the app, even when that fails.
class MaxMediation : public MaxManager {
public:
    static constexpr double notReady = -1;

    void Describe(Fields& fields) override;

    void Init(const MaxUnits& units);
    void ReInit(const MaxUnits& units) { Init(units); }
    /// True when MAX is starting or up. Otherwise, or when forced, it has the facade apply the record again.
    bool ReInit(bool isForce);

    /// The revenue of the ready ad, or `notReady`.
    double GetFA() const { return IsMaxInterstitialReady() ? faValue : notReady; }
    double GetRW() const { return initMax && CheckRewardReady() ? rwValue : notReady; }
    bool CheckRewardReady() const { return IsMaxRewardedReady(); }
    double FaValue() const { return faValue; }
    double RwValue() const { return rwValue; }

    void ShowForceAds();
    void ShowRewarded();
    /// Without telling the facade or analytics.
    void ShowRewardedAd();
    void ShowOpenAdIfReady();
    void ShowBanner();
    void HiddenBanner();

private:
    void OnInterstitialLoaded(double revenue) override { faValue = revenue; }
    void OnRewardedLoaded(double revenue) override { rwValue = revenue; }
    void OnAppOpenDisplayFailed() override;
    void LogBannerLoaded(const MaxAdInfo& ad) const override;
    void LogBannerFailed(const MaxError& error) const override;

    double faValue = 0;
    double rwValue = 0;
};

}  // namespace brakvel
