#include "game/ads/MaxManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdRevenue.h"
#include "game/ads/AdsControl.h"

namespace brakvel {

void MaxManager::Describe(Fields& fields) {
    STATE(idFAMax);
    STATE(idRWMax);
    STATE(idBNMax);
    STATE(idOpenAds);
    STATE(initMax);
    STATE(initingMax);
    STATE(InitSuccessMax);
    STATE(isShowingBanner);
    STATE(openAdsRetryAttempt);
    STATE(interstitialRetryAttempt);
    STATE(rewardedRetryAttempt);
}

void MaxManager::TakeUnits(const DataAdsMediationConfig& record) {
    maxSDK = record.MaxSDKKey;
    idFAMax = record.IdFA;
    idRWMax = record.IdRW;
    idBNMax = record.IdBN;
    idOpenAds = record.IdOpenAds;
}

void MaxManager::StartMax() {
    Subscribe();
    initMax = true;
    initingMax = true;
    InitSuccessMax = false;
    Max().SetSdkKey(maxSDK);
    Max().InitializeSdk();
}

void MaxManager::ShowFromMax(AdFormat format) {
    AdsControl::Instance->isShowingAds = true;
    Max().Show(format, UnitOf(format));
}

void MaxManager::RetryOpenAds() {
    openAdsRetryAttempt.Retry(*this, [this] { LoadOpenAds(); });
}

// The SDK has one set of events for the whole app. A restart, or a change of mode, that added its handlers to those
// before would report every revenue twice.
void MaxManager::Subscribe() {
    MaxSdk& max = Max();
    max.ForgetListeners();
    max.OnSdkInitializedEvent.Listen(*this, [this](const MaxSdkConfiguration& result) { OnMaxStarted(result); });
    SubscribeToAppOpenAds(max.Events(AdFormat::appOpen));
    SubscribeToInterstitials(max.Events(AdFormat::interstitial));
    SubscribeToRewardedAds(max.Events(AdFormat::rewarded));
    max.Events(AdFormat::banner).loaded.Listen(*this, [this](const MaxAdInfo& ad) { LogBannerLoaded(ad); });
    max.Events(AdFormat::banner).loadFailed.Listen(*this, [this](const MaxError& error) { LogBannerFailed(error); });
    for (AdFormat format : {AdFormat::appOpen, AdFormat::interstitial, AdFormat::rewarded, AdFormat::banner})
        max.Events(format).revenuePaid.Listen(*this, ReportMaxRevenue);
}

void MaxManager::SubscribeToAppOpenAds(MaxAdEvents& events) {
    events.loaded.Listen(*this, [](const MaxAdInfo&) { AdsControl::Instance->IsLoadOpenAdsDone() = true; });
    events.loadFailed.Listen(*this, [this](const MaxError&) {
        OnAppOpenLoadFailed();
        RetryOpenAds();
    });
    events.displayFailed.Listen(*this, [this](const MaxError&) {
        OnAppOpenDisplayFailed();
        EndShow(AdFormat::appOpen);
    });
    events.hidden.Listen(*this, [this] { EndShow(AdFormat::appOpen); });
}

void MaxManager::SubscribeToInterstitials(MaxAdEvents& events) {
    events.loaded.Listen(*this, [this](const MaxAdInfo& ad) {
        interstitialRetryAttempt.Reset();
        OnInterstitialLoaded(ad.Revenue);
    });
    events.loadFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Interstitial failed to load with error code: {}", error.code);
        interstitialRetryAttempt.Retry(*this, [this] { LoadInterstitial(); });
    });
    events.displayFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Interstitial failed to display with error code: {}", error.code);
        EndShow(AdFormat::interstitial);
    });
    events.hidden.Listen(*this, [this] {
        Log::Info("Interstitial dismissed");
        OnInterstitialClosed();
        EndShow(AdFormat::interstitial);
    });
}

void MaxManager::SubscribeToRewardedAds(MaxAdEvents& events) {
    events.loaded.Listen(*this, [this](const MaxAdInfo& ad) {
        Log::Info("Rewarded ad loaded");
        rewardedRetryAttempt.Reset();
        OnRewardedLoaded(ad.Revenue);
    });
    events.loadFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Rewarded ad failed to load with error code: {}", error.code);
        rewardedRetryAttempt.Retry(*this, [this] { LoadRewardedAd(); });
    });
    events.displayFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Rewarded ad failed to display with error code: {}", error.code);
        EndShow(AdFormat::rewarded);
    });
    events.displayed.Listen(*this, [] { Log::Info("Rewarded ad displayed"); });
    events.clicked.Listen(*this, [] { Log::Info("Rewarded ad clicked"); });
    events.receivedReward.Listen(*this, [] { AdsControl::Instance->isGetReward = true; });
    events.hidden.Listen(*this, [this] {
        Log::Info("Rewarded ad dismissed");
        EndShow(AdFormat::rewarded);
    });
}

void MaxManager::OnMaxStarted(const MaxSdkConfiguration& configuration) {
    InitSuccessMax = configuration.IsSuccessfullyInitialized;
    if (InitSuccessMax) {
        if (ServesAppOpenFromMax()) LoadOpenAds();
        InitializeInterstitialAds();
        InitializeRewardedAds();
        if (AdsControl::Instance->Banner_type() == AdsControl::maxBannerType) CreateBanner();
    }
    AdsControl::Instance->ManagerExistingPrivacySettings();
    initingMax = false;
}

void MaxManager::CreateBanner() {
    Max().CreateBanner(idBNMax, AdPosition::BottomCenter);
    Max().SetBannerExtraParameter(idBNMax, "adaptive_baner", "true");
    Max().HideBanner(idBNMax);
    isShowingBanner = false;
    AdsControl::Instance->isCanShowBanner = true;
}

void MaxManager::EndShow(AdFormat format) {
    format == AdFormat::appOpen ? LoadOpenAds() : Max().Load(format, UnitOf(format));
    AdsControl::Instance->EndFullScreenAd(format);
}

const std::string& MaxManager::UnitOf(AdFormat format) const {
    if (format == AdFormat::interstitial) return idFAMax;
    return format == AdFormat::rewarded ? idRWMax : idOpenAds;
}

}  // namespace brakvel
