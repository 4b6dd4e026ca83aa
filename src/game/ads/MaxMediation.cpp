/*
 * Offers the stored MAX ads to the waterfall: it remembers the expected revenue of the latest
 * interstitial and rewarded ad, quotes it while the ad is ready, and shows ads on request. Init
 * must come first, as it supplies the units and starts the SDK.
 */
#include "game/ads/MaxMediation.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"
#include "game/analytics/FirebaseEvent.h"

namespace brakvel {

BRAKVEL_COMPONENT(MaxMediation);

void MaxMediation::Describe(Fields& fields) {
    MaxManager::Describe(fields);
    STATE(faValue);
    STATE(rwValue);
}

void MaxMediation::Init(const MaxUnits& units) {
    TakeUnits(units);
    // StartMax sets initMax, so a later call only replaces the ids and neither subscribes nor
    // initializes again.
    if (!initMax) StartMax();
}

bool MaxMediation::ReInit(bool isForce) {
    if (!isForce && IsMaxStartingOrUp()) return true;
    AdsControl::Instance->ReInitMediation();
    return false;
}

void MaxMediation::ShowForceAds() {
    // An ad already on screen or a missing one ends the call silently; the analytics count is
    // passed on only with a real attempt.
    if (AdsControl::Instance->isShowingAds || !IsMaxInterstitialReady()) return;
    ShowMaxInterstitial(FirebaseEvent::LogFAADsCount);
}

void MaxMediation::ShowRewarded() {
    if (!CheckRewardReady()) return;
    ShowMaxRewarded(FirebaseEvent::LogRwADsCount);
}

void MaxMediation::ShowRewardedAd() {
    if (CheckRewardReady()) Max().ShowRewardedAd(idRWMax);
}

void MaxMediation::ShowOpenAdIfReady() {
    if (!AdsControl::Instance->isShowingAds) ShowMaxAppOpenIfReady();
}

void MaxMediation::ShowBanner() {
    // The exchange sets the flag and yields its old value, so repeated calls reach the SDK once.
    if (!std::exchange(isShowingBanner, true)) Max().ShowBanner(idBNMax);
}

void MaxMediation::HiddenBanner() {
    if (std::exchange(isShowingBanner, false)) Max().HideBanner(idBNMax);
}

// Marks loading as done, just as a successful load does.
void MaxMediation::OnAppOpenDisplayFailed() { AdsControl::Instance->IsLoadOpenAdsDone() = true; }

void MaxMediation::LogBannerLoaded(const MaxAdInfo& ad) const {
    Log::Error("banner max : adUnitId{}", ad.AdUnitIdentifier);
    Log::Error("banner max : adInfo{}", ad.Text());
}

void MaxMediation::LogBannerFailed(const MaxError& error) const {
    Log::Error("banner max : adUnitId{}", error.unit);
    Log::Error("banner max : errorInfo{}", error.Text());
}

}  // namespace brakvel
