#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/Backoff.h"
#include "services/MaxSdk.h"

namespace brakvel {

struct DataAdsMediationConfig;

/// The MAX side of a mediation manager: it starts the SDK and keeps one ad of each format loaded.
class MaxManager : public Component {
public:
    void Describe(Fields& fields) override;

    void LoadInterstitial() { Max().Load(AdFormat::interstitial, idFAMax); }
    void LoadRewardedAd() { Max().Load(AdFormat::rewarded, idRWMax); }
    virtual void LoadOpenAds() { Max().Load(AdFormat::appOpen, idOpenAds); }

protected:
    void TakeUnits(const DataAdsMediationConfig& record);
    void StartMax();
    bool IsMaxStartingOrUp() const { return initingMax || InitSuccessMax; }
    bool IsMaxReady(AdFormat format) const { return initMax && Max().IsReady(format, UnitOf(format)); }
    /// Marks the facade as showing an ad, and shows it.
    void ShowFromMax(AdFormat format);
    void RetryOpenAds();
    MaxSdk& Max() const { return Use<MaxSdk>(); }

    virtual bool ServesAppOpenFromMax() const { return true; }
    /// `revenue` is what MAX expects from the ad, in dollars.
    virtual void OnInterstitialLoaded(double revenue) = 0;
    virtual void OnRewardedLoaded(double revenue) = 0;
    virtual void OnInterstitialClosed() {}
    virtual void OnAppOpenLoadFailed() {}
    virtual void OnAppOpenDisplayFailed() {}
    virtual void LogBannerLoaded(const MaxAdInfo& ad) const = 0;
    virtual void LogBannerFailed(const MaxError& error) const = 0;

    std::string maxSDK;
    std::string idFAMax, idRWMax, idBNMax, idOpenAds;
    bool initMax = false;         ///< the start was requested
    bool initingMax = false;      ///< it is under way
    bool InitSuccessMax = false;  ///< it has succeeded
    bool isShowingBanner = false;

private:
    void Subscribe();
    void SubscribeToAppOpenAds(MaxAdEvents& events);
    void SubscribeToInterstitials(MaxAdEvents& events);
    void SubscribeToRewardedAds(MaxAdEvents& events);
    void OnMaxStarted(const MaxSdkConfiguration& configuration);
    void InitializeInterstitialAds() { LoadInterstitial(); }
    void InitializeRewardedAds() { LoadRewardedAd(); }
    void CreateBanner();
    void EndShow(AdFormat format);
    const std::string& UnitOf(AdFormat format) const;

    Backoff openAdsRetryAttempt;  ///< never reset
    Backoff interstitialRetryAttempt;
    Backoff rewardedRetryAttempt;
};

}  // namespace brakvel
