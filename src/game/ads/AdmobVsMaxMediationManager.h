#pragma once

#include <optional>
#include <vector>

#include "game/ads/AdmobSlot.h"
#include "game/ads/DataAdsMediationConfig.h"
#include "game/ads/MaxManager.h"

namespace brakvel {

/// The side-by-side mode. MAX loads first; AdMob is then asked for an ad at a floor that beats MAX's revenue, and
/// whichever is worth more is shown. An interstitial worth no less than the rewarded ad stands in for it.
class AdmobVsMaxMediationManager : public MaxManager {
public:
    struct Setup {
        MaxUnits max;
        std::string admobAppOpen;
        int appOpenType = 0;
        std::vector<StructID> interstitialFloors, rewardedFloors;
        float margin = 0;  ///< by how much an AdMob floor is to beat MAX
        StructID interstitialBenchmark, rewardedBenchmark;
    };

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Init(const Setup& setup);
    /// Starts again each network that is down; MAX also when its units have changed.
    void ReInit(const Setup& setup);
    /// Has the facade apply the record again when a network is down, or when forced.
    void ReInit(bool isForce);

    bool GetFA() const { return BestInterstitial().has_value(); }
    bool CheckRewardReady() const { return BestRewarded().has_value(); }
    bool IsAdAvailableIpenAdAdmob() const { return appOpenAdAdmob.CanShowAd(); }
    double FaValueMax() const { return faValueMax; }
    double RwValueMax() const { return rwValueMax; }

    void ShowForceAds();
    void ShowRewarded();
    /// The AdMob rewarded ad alone, uncounted.
    void ShowAdRW() { _rewardedAd.TryShow("Showing Rw ad."); }
    void ShowOpenAdIfReady();
    void ShowBanner();
    void HiddenBanner();
    void LoadOpenAds() override;

private:
    /// A ready ad.
    struct Offer {
        bool fromMax;
        double value;  ///< dollars for one impression
    };

    void TakeSetup(const Setup& setup);
    void StartAdmob();
    void OnAdmobStarted(bool hasStatus);

    bool ServesAppOpenFromMax() const override;
    void OnInterstitialLoaded(double revenue) override;
    void OnRewardedLoaded(double revenue) override;
    void OnInterstitialClosed() override;
    void OnAppOpenLoadFailed() override;
    void LogBannerLoaded(const MaxAdInfo& ad) const override;
    void LogBannerFailed(const MaxError& error) const override;

    // `v` is the revenue to beat, in dollars for one impression. A pick is empty when no load is called for.
    void LoadInterstitialAdAdmob(double v, bool withBenchmark);
    void LoadRewardedAdMob(double v, bool withBenchmark);
    std::string GetIDFA(double v, const StructID* benchmark = nullptr);
    std::string GetIDRW(double v, const StructID* benchmark = nullptr);
    std::string GetIDFAWithBenchmark(double v) { return GetIDFA(v, &benchmarkFA); }
    std::string GetIDRWWithBenchmark(double v) { return GetIDRW(v, &benchmarkRW); }
    std::string PickUnit(const AdmobSlot& slot, const StructID* floor, double& pickedValue) const;
    double TargetFloor(double v) const;

    Routine CalLoadInter();
    Routine CalLoadRW();
    Routine Reload(AdmobSlot* slot, std::function<void()> destroy, std::function<void()> load);
    void DestroyFAAdmob() { interstitialAd.Destroy(); }
    void DestroyRWAdmob() { _rewardedAd.Destroy(); }

    std::optional<Offer> BestInterstitial() const;
    std::optional<Offer> BestRewarded() const;
    static std::optional<Offer> Better(bool isMaxReady, double maxValue, bool isAdmobReady, double admobFloor);
    // The facade sends `count` once the ad is on screen.
    void ShowInterstitialOffer(const Offer& offer, std::function<void()> count);
    void ShowRewardedOffer(const Offer& offer, std::function<void()> count);
    void RefreshCheapRewardedAds(const Offer& rewarded, const Offer& interstitial);

    std::string idOpenAdAdmob;
    int typeOpenAd = 0;
    std::vector<StructID> listManualIDFA, listManualIDRW;  ///< sorted
    std::vector<StructID> listManualIDBN;                  ///< stays empty: the banner has no floors
    StructID benchmarkFA, benchmarkRW;
    float valueAdd = 0;

    bool isInit = false;  ///< AdMob is up
    bool initingAdmob = false;
    std::string admobAdapterForAdjust = admobPlatform;
    AdmobSlot appOpenAdAdmob{*this, AdFormat::appOpen, admobAdapterForAdjust};
    AdmobSlot interstitialAd{*this, AdFormat::interstitial, admobAdapterForAdjust};
    AdmobSlot _rewardedAd{*this, AdFormat::rewarded, admobAdapterForAdjust};

    double faValueMax = 0, rwValueMax = 0;      ///< dollars for one impression
    double valueFAAdmob = 0, valueRWAdmob = 0;  ///< the floors picked last
    bool isShowingFALikeRW = false;             ///< closing the interstitial earns the reward
    int countDestroyRWLessFA = 0;               ///< refreshes since a rewarded ad was last shown
};

}  // namespace brakvel
