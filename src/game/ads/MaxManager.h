#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdRevenue.h"
#include "game/ads/Backoff.h"
#include "services/MaxSdk.h"

namespace brakvel {

/// What MAX is started with.
struct MaxUnits {
    std::string sdkKey;
    std::string interstitial, rewarded, banner, appOpen;

    bool operator==(const MaxUnits&) const = default;
};

/// The MAX side of a mediation manager: it starts the SDK and keeps one ad of each format loaded.
class MaxManager : public Component {
public:
    void Describe(Fields& fields) override;

    void LoadInterstitial() { Max().LoadInterstitial(idFAMax); }
    void LoadRewardedAd() { Max().LoadRewardedAd(idRWMax); }
    virtual void LoadOpenAds() { Max().LoadAppOpenAd(idOpenAds); }

protected:
    void TakeUnits(const MaxUnits& units);
    MaxUnits Units() const { return {maxSDK, idFAMax, idRWMax, idBNMax, idOpenAds}; }
    void StartMax();
    bool IsMaxStartingOrUp() const { return initingMax || InitSuccessMax; }
    bool IsMaxInterstitialReady() const { return initMax && Max().IsInterstitialReady(idFAMax); }
    bool IsMaxRewardedReady() const { return Max().IsRewardedAdReady(idRWMax); }
    // These three also tell the facade, which sends `count` once the ad is on screen.
    void ShowMaxInterstitial(std::function<void()> count = {});
    void ShowMaxRewarded(std::function<void()> count = {});
    void ShowMaxAppOpenIfReady();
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
    /// Loads the next ad of the format, and tells the facade whether this one closed or failed to show.
    void EndShow(AdFormat format, bool closed);

    std::string maxAdapterForAdjust = maxPlatform;
    Backoff openAdsRetryAttempt;  ///< never reset
    Backoff interstitialRetryAttempt;
    Backoff rewardedRetryAttempt;
};

}  // namespace brakvel
