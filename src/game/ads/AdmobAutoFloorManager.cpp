/*
 * Feeds the waterfall of the base class with units from three sources: the floor list, then IdHi,
 * then IdMe. Init stores the sorted lists and the delays before it starts AdMob, because the
 * start's callback runs CallLoadFA and CallLoadRW on them. The base class moves indexInList and
 * indexInListRW after each load, and NextUnit turns such a position into a unit id.
 */
#include "game/ads/AdmobAutoFloorManager.h"

#include "game/ads/AdsControl.h"
#include "game/ads/Floors.h"
#include "game/analytics/FirebaseEvent.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdmobAutoFloorManager);

void AdmobAutoFloorManager::Describe(Fields& fields) {
    AdmobWaterfallManager::Describe(fields);
    STATE(listManualIDFA);
    STATE(listManualIDRW);
    STATE(delayReload);
    STATE(maxAdapterForAdjust);
}

void AdmobAutoFloorManager::Init(const Waterfall& interstitials, const Waterfall& rewarded,
                                 const Waterfall& /*banners*/, float stepDelay, float passDelay) {
    const auto sorted = [](Waterfall units) {
        if (units) units->ListManualID = SortedByFloor(units->ListManualID);
        return units;
    };
    listManualIDFA = sorted(interstitials);
    listManualIDRW = sorted(rewarded);
    delayTime = TakeDelay("TimeDelayLoad", stepDelay);
    delayReload = TakeDelay("TimeDelayReload", passDelay);
    InitAdmobSDK();
}

void AdmobAutoFloorManager::ReInit(bool isForce) {
    // initAdmob is already true while a start is under way, so an unforced call does not disturb
    // it.
    if (isForce || !initAdmob) AdsControl::Instance->ReInitMediation();
}

void AdmobAutoFloorManager::ShowFAAd() {
    interstitialAd.TryShow("Showing interstitial ad.", FirebaseEvent::LogFAADsCount);
}

void AdmobAutoFloorManager::ShowAdRW() { _rewardedAd.TryShow({}, FirebaseEvent::LogRwADsCount); }

void AdmobAutoFloorManager::CallLoadFA() {
    if (const std::string* unit = NextUnit(listManualIDFA, indexInList, [this] { CallLoadFA(); }))
        LoadInterstitialAdAdmob(*unit);
}

void AdmobAutoFloorManager::CallLoadRW() {
    if (const std::string* unit = NextUnit(listManualIDRW, indexInListRW, [this] { CallLoadRW(); }))
        LoadRewardedAd(*unit);
}

// With three floors, positions 0, 1 and 2 give elements 2, 1 and 0, position 3 gives IdHi and 4
// gives IdMe. Position 5 goes back to 0 and has the step run after delayReload.
const std::string* AdmobAutoFloorManager::NextUnit(const Waterfall& units, int& position, std::function<void()> step) {
    if (!units || (units->ListManualID.empty() && units->IdHi.empty() && units->IdMe.empty())) return nullptr;
    const int floors = static_cast<int>(units->ListManualID.size());
    if (position < floors) return &units->ListManualID[floors - 1 - position].Id;
    if (position == floors) return &units->IdHi;
    if (position == floors + 1) return &units->IdMe;
    position = 0;
    After(delayReload, std::move(step));
    return nullptr;
}

}  // namespace brakvel
