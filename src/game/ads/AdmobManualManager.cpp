/*
 * Walks two floor lists from the last element to the first, one load at a time, and remembers the
 * floor of each unit it picks. The base class raises the position after a failed load and resets
 * it after a good one; NextUnit wraps it.
 */
#include "game/ads/AdmobManualManager.h"

#include "game/ads/Floors.h"

namespace brakvel {

BRAKVEL_COMPONENT(AdmobManualManager);

namespace {

/// Counts from the highest floor, and wraps round. The list is not empty.
const std::string& NextUnit(const std::vector<StructID>& floors, int& position, double& value) {
    // With three floors, positions 0, 1 and 2 give elements 2, 1 and 0, and position 3 starts
    // again at element 2.
    if (position >= std::ssize(floors)) position = 0;
    const StructID& floor = floors[floors.size() - 1 - position];
    value = floor.Value / impressionsPerFloor;
    return floor.Id;
}

}  // namespace

void AdmobManualManager::Describe(Fields& fields) {
    AdmobWaterfallManager::Describe(fields);
    STATE(listManualIDFA);
    STATE(listManualIDRW);
    STATE(valueFA);
    STATE(valueRW);
}

void AdmobManualManager::Init(const std::vector<StructID>& interstitials, const std::vector<StructID>& rewarded,
                              const std::vector<StructID>& /*banners*/, float stepDelay) {
    listManualIDFA = SortedByFloor(interstitials);
    listManualIDRW = SortedByFloor(rewarded);
    // The lists and the delay are set before InitAdmobSDK, whose callback starts loading from
    // them.
    delayTime = TakeDelay("TimeDelayLoad", stepDelay);
    _rewardedAd.revenuePlatform = "";
    InitAdmobSDK();
}

void AdmobManualManager::CallLoadFA() {
    if (!listManualIDFA.empty()) LoadInterstitialAdAdmob(NextUnit(listManualIDFA, indexInList, valueFA));
}

void AdmobManualManager::CallLoadRW() {
    if (!listManualIDRW.empty()) LoadRewardedAd(NextUnit(listManualIDRW, indexInListRW, valueRW));
}

}  // namespace brakvel
