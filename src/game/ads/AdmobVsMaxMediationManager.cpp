/*
 * Runs MAX and AdMob next to each other and shows the better offer. A MAX load reports its
 * revenue, which is kept and turned into the floor that AdMob has to beat; GetIDFA and GetIDRW
 * pick the unit and remember its floor. At show time Better compares the MAX revenue with that
 * floor, both in dollars for one impression. When an AdMob ad ends, Reload empties its slot and
 * asks for the next one against the floor picked last. The slots' isLoading flags and isInit keep
 * these paths from loading over each other.
 */
#include "game/ads/AdmobVsMaxMediationManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdsControl.h"
#include "game/ads/Floors.h"
#include "game/analytics/FirebaseEvent.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdmobVsMaxMediationManager);

namespace {

constexpr int appOpenFromMax = 0;
constexpr int appOpenFromAdmob = 1;
constexpr float cheapRewardShare = 0.9f;  // of the interstitial's value
constexpr int mostRefreshes = 4;
constexpr float waitBeforeDestroy = 0.3f;  // real seconds
constexpr float waitBeforeReload = 0.1f;

AdsControl& Facade() { return *AdsControl::Instance; }

}  // namespace

void AdmobVsMaxMediationManager::Describe(Fields& fields) {
    MaxManager::Describe(fields);
    STATE(idOpenAdAdmob);
    STATE(typeOpenAd);
    STATE(listManualIDFA);
    STATE(listManualIDRW);
    STATE(listManualIDBN);
    STATE(benchmarkFA);
    STATE(benchmarkRW);
    STATE(valueAdd);
    STATE(isInit);
    STATE(initingAdmob);
    STATE(admobAdapterForAdjust);
    STATE(appOpenAdAdmob);
    STATE(interstitialAd);
    STATE(_rewardedAd);
    fields.State("isLoadingFAAdmob", interstitialAd.isLoading);
    fields.State("isLoadingRWAdmob", _rewardedAd.isLoading);
    STATE(faValueMax);
    STATE(rwValueMax);
    STATE(valueFAAdmob);
    STATE(valueRWAdmob);
    STATE(isShowingFALikeRW);
    STATE(countDestroyRWLessFA);
}

// The reward is settled before the reload starts. An interstitial that failed to open skips
// OnInterstitialClosed and so earns nothing.
void AdmobVsMaxMediationManager::OnCreate() {
    appOpenAdAdmob.onEnded = [this](bool) { LoadOpenAds(); };
    interstitialAd.onEnded = [this](bool closed) {
        if (closed) OnInterstitialClosed();
        Start(CalLoadInter());
    };
    _rewardedAd.onEnded = [this](bool) { Start(CalLoadRW()); };
}

// Start-up

void AdmobVsMaxMediationManager::Init(const Setup& setup) {
    TakeSetup(setup);
    if (!initMax) StartMax();
    StartAdmob();
}

// A MAX that is up, or on its way, with the same units is left alone: a new start would hide its banner and load its
// ads again, although only AdMob may have been down.
void AdmobVsMaxMediationManager::ReInit(const Setup& setup) {
    // Compared before TakeSetup, which overwrites the units that Units() returns.
    const bool isMaxUnchanged = setup.max == Units();
    TakeSetup(setup);
    if (!isMaxUnchanged || !IsMaxStartingOrUp()) StartMax();
    // While initingAdmob is set a start is still waiting for its answer, and a second one would
    // run next to it.
    if (!isInit && !initingAdmob) StartAdmob();
}

void AdmobVsMaxMediationManager::ReInit(bool isForce) {
    if (isForce || !IsMaxStartingOrUp() || (!isInit && !initingAdmob)) Facade().ReInitMediation();
}

void AdmobVsMaxMediationManager::TakeSetup(const Setup& setup) {
    TakeUnits(setup.max);
    idOpenAdAdmob = setup.admobAppOpen;
    typeOpenAd = setup.appOpenType;
    listManualIDFA = SortedByFloor(setup.interstitialFloors);
    listManualIDRW = SortedByFloor(setup.rewardedFloors);
    valueAdd = setup.margin;
    benchmarkFA = setup.interstitialBenchmark;
    benchmarkRW = setup.rewardedBenchmark;
}

void AdmobVsMaxMediationManager::StartAdmob() {
    initingAdmob = true;
    Use<MobileAds>().Initialize({*this, [this](bool hasStatus) { OnAdmobStarted(hasStatus); }});
}

void AdmobVsMaxMediationManager::OnAdmobStarted(bool hasStatus) {
    // Without a status isInit stays false, so PickUnit refuses each AdMob load, and a later ReInit
    // can start AdMob again.
    isInit = hasStatus;
    if (isInit) {
        Facade().LoadAdmobBannerIfChosen();
        if (typeOpenAd == appOpenFromAdmob) LoadOpenAds();
    }
    initingAdmob = false;
}

// The app-open ad

bool AdmobVsMaxMediationManager::ServesAppOpenFromMax() const { return typeOpenAd == appOpenFromMax; }

void AdmobVsMaxMediationManager::LoadOpenAds() {
    if (ServesAppOpenFromMax()) return MaxManager::LoadOpenAds();
    appOpenAdAdmob.Load(idOpenAdAdmob, [this](bool loaded) {
        if (!loaded) RetryOpenAds();
        // Set after a failed load too: the flag says that the attempt has ended, not that there is
        // an ad.
        Facade().IsLoadOpenAdsDone() = true;
    });
}

void AdmobVsMaxMediationManager::OnAppOpenLoadFailed() { Facade().IsLoadOpenAdsDone() = true; }

void AdmobVsMaxMediationManager::ShowOpenAdIfReady() {
    if (Facade().isShowingAds) return;
    if (ServesAppOpenFromMax())
        ShowMaxAppOpenIfReady();
    else if (IsAdAvailableIpenAdAdmob())
        appOpenAdAdmob.Show();
}

// The banner

void AdmobVsMaxMediationManager::ShowBanner() {
    // The flag is raised before the network is chosen, so repeated calls stop here until
    // HiddenBanner lowers it.
    if (std::exchange(isShowingBanner, true)) return;
    if (Facade().Banner_type() != AdsControl::maxBannerType) {
        Log::Error("before admobbanner call Showbanner idBNMax ");
        return Facade().AdmobBanner().ShowAdmobBanner();
    }
    Log::Error("before maxsdk call Showbanner idBNMax {}", idBNMax);
    Max().ShowBanner(idBNMax);
    Log::Error("after maxsdk call Showbanner idBNMax {}", idBNMax);
}

void AdmobVsMaxMediationManager::HiddenBanner() {
    if (!std::exchange(isShowingBanner, false)) return;
    if (Facade().Banner_type() == AdsControl::maxBannerType)
        Max().HideBanner(idBNMax);
    else
        Facade().AdmobBanner().HiddenAdmobBanner();
}

void AdmobVsMaxMediationManager::LogBannerLoaded(const MaxAdInfo& ad) const {
    Log::Error("OnBannerAdLoadedEvent: adUnitId {}", ad.AdUnitIdentifier);
    Log::Error("OnBannerAdLoadedEvent: adInfo {}", ad.Text());
}

void AdmobVsMaxMediationManager::LogBannerFailed(const MaxError& error) const {
    Log::Error("OnBannerAdFailedEvent: adUnitId {}", error.unit);
    Log::Error("OnBannerAdFailedEvent: errorInfo {}", error.Text());
}

// Chaining AdMob to MAX

void AdmobVsMaxMediationManager::OnInterstitialLoaded(double revenue) {
    // Kept even if AdMob is not asked afterwards, because Better needs it to value the MAX ad.
    faValueMax = revenue;
    LoadInterstitialAdAdmob(revenue, false);
}

void AdmobVsMaxMediationManager::OnRewardedLoaded(double revenue) {
    rwValueMax = revenue;
    LoadRewardedAdMob(revenue, false);
}

void AdmobVsMaxMediationManager::LoadInterstitialAdAdmob(double v, bool withBenchmark) {
    const std::string unit = withBenchmark ? GetIDFAWithBenchmark(v) : GetIDFA(v);
    if (!unit.empty()) interstitialAd.Load(unit);
}

void AdmobVsMaxMediationManager::LoadRewardedAdMob(double v, bool withBenchmark) {
    const std::string unit = withBenchmark ? GetIDRWWithBenchmark(v) : GetIDRW(v);
    if (!unit.empty()) _rewardedAd.Load(unit);
}

std::string AdmobVsMaxMediationManager::GetIDFA(double v, const StructID* benchmark) {
    return PickUnit(interstitialAd, ChooseFloor(listManualIDFA, TargetFloor(v), benchmark), valueFAAdmob);
}

std::string AdmobVsMaxMediationManager::GetIDRW(double v, const StructID* benchmark) {
    return PickUnit(_rewardedAd, ChooseFloor(listManualIDRW, TargetFloor(v), benchmark), valueRWAdmob);
}

// The remembered floor changes only when a unit is picked. If AdMob is down, the slot is loading,
// its ad is still ready or no floor fits, the old value stays and goes on describing the ad in the
// slot.
std::string AdmobVsMaxMediationManager::PickUnit(const AdmobSlot& slot, const StructID* floor,
                                                 double& pickedValue) const {
    if (!isInit || slot.isLoading || slot.CanShowAd() || !floor) return "";
    pickedValue = floor->Value;
    return floor->Id;
}

// Floors are priced for impressionsPerFloor impressions, revenue for one. Revenue that comes to 8
// dollars over that many impressions, with a margin of 0.5, gives a target of 8.5.
double AdmobVsMaxMediationManager::TargetFloor(double v) const { return v * impressionsPerFloor + valueAdd; }

// An AdMob ad that was shown found a buyer at its floor, so the next one is asked to beat that.
Routine AdmobVsMaxMediationManager::CalLoadInter() {
    return Reload(
        &interstitialAd, [this] { DestroyFAAdmob(); },
        [this] { LoadInterstitialAdAdmob(valueFAAdmob / impressionsPerFloor, true); });
}

Routine AdmobVsMaxMediationManager::CalLoadRW() {
    return Reload(
        &_rewardedAd, [this] { DestroyRWAdmob(); },
        [this] { LoadRewardedAdMob(valueRWAdmob / impressionsPerFloor, true); });
}

// The parameters are taken by value because the coroutine outlives the caller's temporaries; the
// slot is a member and is passed by address.
Routine AdmobVsMaxMediationManager::Reload(AdmobSlot* slot, std::function<void()> destroy, std::function<void()> load) {
    if (!isInit || slot->isLoading) co_return;
    // Claims the slot during both waits. A MAX load that finishes meanwhile gets no unit from
    // PickUnit, so its AdMob ad cannot arrive just to be destroyed here.
    slot->isLoading = true;
    co_await RealSeconds(waitBeforeDestroy);
    destroy();
    co_await RealSeconds(waitBeforeReload);
    // Has to come before load, since PickUnit returns nothing for a slot that is marked as
    // loading.
    slot->isLoading = false;
    load();
}

// Show time

void AdmobVsMaxMediationManager::ShowForceAds() {
    if (Facade().isShowingAds) return;
    // Clears what an earlier ShowRewarded may have left, or closing this interstitial would earn a
    // reward. It stands after the check above so that an ad on screen keeps its reward.
    isShowingFALikeRW = false;
    if (const std::optional<Offer> interstitial = BestInterstitial())
        ShowInterstitialOffer(*interstitial, FirebaseEvent::LogFAADsCount);
}

void AdmobVsMaxMediationManager::ShowRewarded() {
    if (Facade().isShowingAds) return;
    const std::optional<Offer> rewarded = BestRewarded();
    const std::optional<Offer> interstitial = BestInterstitial();
    // On equal values the interstitial is shown and stands in for the rewarded ad.
    if (rewarded && (!interstitial || rewarded->value > interstitial->value)) {
        countDestroyRWLessFA = 0;
        ShowRewardedOffer(*rewarded, FirebaseEvent::LogRwADsCount);
    } else if (interstitial) {
        if (rewarded) RefreshCheapRewardedAds(*rewarded, *interstitial);
        isShowingFALikeRW = true;
        ShowInterstitialOffer(*interstitial, FirebaseEvent::LogRwFAADsCount);
    }
}

// With an interstitial worth 0.010 the limit is 0.009: a rewarded ad at 0.008 is replaced, one at
// 0.0095 is kept. After four refreshes it stops until ShowRewarded picks a rewarded ad and resets
// the count, so that low offers do not cause endless reloads.
void AdmobVsMaxMediationManager::RefreshCheapRewardedAds(const Offer& rewarded, const Offer& interstitial) {
    const bool isCheap = rewarded.value < interstitial.value * cheapRewardShare;
    if (!isCheap || countDestroyRWLessFA >= mostRefreshes) return;
    ++countDestroyRWLessFA;
    DestroyRWAdmob();
    LoadRewardedAd();
}

// Serves both networks: it overrides the MAX hook, and the AdMob slot calls it through onEnded.
void AdmobVsMaxMediationManager::OnInterstitialClosed() {
    if (isShowingFALikeRW) Facade().isGetReward = true;
}

auto AdmobVsMaxMediationManager::BestInterstitial() const -> std::optional<Offer> {
    return Better(IsMaxInterstitialReady(), faValueMax, interstitialAd.CanShowAd(), valueFAAdmob);
}

auto AdmobVsMaxMediationManager::BestRewarded() const -> std::optional<Offer> {
    return Better(IsMaxRewardedReady(), rwValueMax, isInit && _rewardedAd.CanShowAd(), valueRWAdmob);
}

// An AdMob ad counts at the floor it was requested with, not at what it pays. MAX has to be worth
// strictly more: against an AdMob value of 0.010, MAX wins with 0.012 and loses with 0.010.
// Nothing is returned when neither is ready.
auto AdmobVsMaxMediationManager::Better(bool isMaxReady, double maxValue, bool isAdmobReady, double admobFloor)
    -> std::optional<Offer> {
    std::optional<Offer> best;
    if (isAdmobReady) best = Offer{.fromMax = false, .value = admobFloor / impressionsPerFloor};
    if (isMaxReady && (!best || maxValue > best->value)) best = Offer{.fromMax = true, .value = maxValue};
    return best;
}

// Show is enough here, without the checks of TryShow: the callers have ruled out an ad on screen,
// and Better makes an AdMob offer only from a ready slot.
void AdmobVsMaxMediationManager::ShowInterstitialOffer(const Offer& offer, std::function<void()> count) {
    if (offer.fromMax)
        ShowMaxInterstitial(std::move(count));
    else
        interstitialAd.Show(std::move(count));
}

void AdmobVsMaxMediationManager::ShowRewardedOffer(const Offer& offer, std::function<void()> count) {
    if (offer.fromMax)
        ShowMaxRewarded(std::move(count));
    else
        _rewardedAd.Show(std::move(count));
}

}  // namespace brakvel
