/*
 * Runs the life of MAX ads: start the SDK, load one ad of each full-screen format, show it when
 * the facade agrees, and load the next when it ends. Control returns through SDK callbacks, which
 * update the retry state, call the subclass hooks and report to AdsControl. Unit ids must be taken
 * before the start, because the first loads are issued from the initialization callback. Failed
 * loads go to a separate backoff for each full-screen format.
 */
#include "game/ads/MaxManager.h"

#include "engine/core/Log.h"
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
    STATE(maxAdapterForAdjust);
    STATE(openAdsRetryAttempt);
    STATE(interstitialRetryAttempt);
    STATE(rewardedRetryAttempt);
}

// Only stores the values. Loads and shows read the ids at the time of the call, so new ids take
// effect from the next one; the key is read in StartMax.
void MaxManager::TakeUnits(const MaxUnits& units) {
    maxSDK = units.sdkKey;
    idFAMax = units.interstitial;
    idRWMax = units.rewarded;
    idBNMax = units.banner;
    idOpenAds = units.appOpen;
}

void MaxManager::StartMax() {
    // Handlers and flags are in place before InitializeSdk, since OnMaxStarted is what ends the
    // start: it writes InitSuccessMax and clears initingMax. Setting the flags after the call
    // could overwrite its answer.
    Subscribe();
    initMax = true;
    initingMax = true;
    InitSuccessMax = false;
    Max().SetSdkKey(maxSDK);
    Max().InitializeSdk();
}

// Does not check readiness, so the caller must. The facade may refuse the show, and then the SDK
// is not called.
void MaxManager::ShowMaxInterstitial(std::function<void()> count) {
    if (AdsControl::Instance->ShowingFullScreenAd(AdFormat::interstitial, std::move(count)))
        Max().ShowInterstitial(idFAMax);
}

void MaxManager::ShowMaxRewarded(std::function<void()> count) {
    if (AdsControl::Instance->ShowingFullScreenAd(AdFormat::rewarded, std::move(count))) Max().ShowRewardedAd(idRWMax);
}

void MaxManager::ShowMaxAppOpenIfReady() {
    // Readiness is tested first because the second call tells the facade that a show is beginning.
    // In the other order it would be told of an ad that is not there to show.
    if (Max().IsAppOpenAdReady(idOpenAds) && AdsControl::Instance->ShowingFullScreenAd(AdFormat::appOpen))
        Max().ShowAppOpenAd(idOpenAds);
}

void MaxManager::RetryOpenAds() {
    openAdsRetryAttempt.Retry(*this, [this] { LoadOpenAds(); });
}

// The SDK has one set of events for the whole app. A restart, or a change of mode, that added its handlers to those
// before would report every revenue twice.
void MaxManager::Subscribe() {
    MaxSdkCallbacks& callbacks = Max().callbacks;
    // Clears the handlers of every format at once, so it has to precede all the Listen calls
    // below.
    callbacks = {};
    callbacks.OnSdkInitializedEvent.Listen(*this, [this](const MaxSdkConfiguration& result) { OnMaxStarted(result); });
    SubscribeToAppOpenAds(callbacks.AppOpen);
    SubscribeToInterstitials(callbacks.Interstitial);
    SubscribeToRewardedAds(callbacks.Rewarded);
    callbacks.Banner.loaded.Listen(*this, [this](const MaxAdInfo& ad) { LogBannerLoaded(ad); });
    callbacks.Banner.loadFailed.Listen(*this, [this](const MaxError& error) { LogBannerFailed(error); });
    // One handler serves all four formats, so banner revenue is reported the same way as that of
    // full-screen ads.
    for (MaxAdEvents* events : {&callbacks.AppOpen, &callbacks.Interstitial, &callbacks.Rewarded, &callbacks.Banner})
        events->revenuePaid.Listen(*this, [this](const MaxAdInfo& ad) { ReportMaxRevenue(maxAdapterForAdjust, ad); });
}

void MaxManager::SubscribeToAppOpenAds(MaxAdEvents& events) {
    events.loaded.Listen(*this, [](const MaxAdInfo&) { AdsControl::Instance->IsLoadOpenAdsDone() = true; });
    events.loadFailed.Listen(*this, [this](const MaxError&) {
        // The subclass hook runs before the retry is scheduled, so it sees the failure before
        // another load can begin.
        OnAppOpenLoadFailed();
        RetryOpenAds();
    });
    events.displayFailed.Listen(*this, [this](const MaxError&) {
        // A failed display still ends the show: the hook runs, then EndShow requests a replacement
        // and tells the facade that nothing was closed.
        OnAppOpenDisplayFailed();
        EndShow(AdFormat::appOpen, false);
    });
    events.displayed.Listen(*this, [] { AdsControl::Instance->FullScreenAdDisplayed(AdFormat::appOpen); });
    events.hidden.Listen(*this, [this] { EndShow(AdFormat::appOpen, true); });
}

void MaxManager::SubscribeToInterstitials(MaxAdEvents& events) {
    events.loaded.Listen(*this, [this](const MaxAdInfo& ad) {
        // Reset on success, so that failures before this ad do not count towards the next run of
        // retries. The revenue then goes to the subclass, which may keep it to compare offers.
        interstitialRetryAttempt.Reset();
        OnInterstitialLoaded(ad.Revenue);
    });
    events.loadFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Interstitial failed to load with error code: {}", error.code);
        interstitialRetryAttempt.Retry(*this, [this] { LoadInterstitial(); });
    });
    events.displayFailed.Listen(*this, [this](const MaxError& error) {
        Log::Info("Interstitial failed to display with error code: {}", error.code);
        EndShow(AdFormat::interstitial, false);
    });
    events.displayed.Listen(*this, [] { AdsControl::Instance->FullScreenAdDisplayed(AdFormat::interstitial); });
    events.hidden.Listen(*this, [this] {
        Log::Info("Interstitial dismissed");
        // The hook runs before EndShow, so the subclass hears of the closing before the next load
        // is requested and before the facade is told.
        OnInterstitialClosed();
        EndShow(AdFormat::interstitial, true);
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
        EndShow(AdFormat::rewarded, false);
    });
    events.displayed.Listen(*this, [] {
        Log::Info("Rewarded ad displayed");
        AdsControl::Instance->FullScreenAdDisplayed(AdFormat::rewarded);
    });
    events.clicked.Listen(*this, [] { Log::Info("Rewarded ad clicked"); });
    // Only marks the reward as earned. The show itself ends in the hidden or displayFailed
    // handler, which is where the facade is told.
    events.receivedReward.Listen(*this, [] { AdsControl::Instance->isGetReward = true; });
    events.hidden.Listen(*this, [this] {
        Log::Info("Rewarded ad dismissed");
        EndShow(AdFormat::rewarded, true);
    });
}

// Runs for a failed start too. Ads are requested only on success, but the privacy step and the
// clearing of initingMax happen either way; after a failure IsMaxStartingOrUp is therefore false
// and an unforced ReInit goes to the facade.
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
    // The hidden banner and the false flag must agree: MaxMediation shows a banner only when the
    // flag is false, so a stale true would make its next ShowBanner do nothing.
    Max().HideBanner(idBNMax);
    isShowingBanner = false;
    AdsControl::Instance->isCanShowBanner = true;
}

// A full-screen ad is used up by one show, so its successor is requested here whether it closed or
// failed. The request goes out before the facade is told, so the load is already under way when
// the facade reacts.
void MaxManager::EndShow(AdFormat format, bool closed) {
    if (format == AdFormat::appOpen) LoadOpenAds();
    if (format == AdFormat::interstitial) LoadInterstitial();
    if (format == AdFormat::rewarded) LoadRewardedAd();
    AdsControl::Instance->EndFullScreenAd(format, closed);
}

}  // namespace brakvel
