/*
 * Drives the two AdMob slots through a waterfall whose units the derived class picks. InitAdmobSDK
 * starts the SDK and then both chains. A failed load moves the position on and repeats the step
 * after delayTime; a good one waits until the ad has ended, when onEnded starts the next load.
 */
#include "game/ads/AdmobWaterfallManager.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"

namespace brakvel {

void AdmobWaterfallManager::Describe(Fields& fields) {
    STATE(initAdmob);
    STATE(isInit);
    STATE(delayTime);
    STATE(admobAdapterForAdjust);
    STATE(interstitialAd);
    STATE(_rewardedAd);
    fields.State("isLoadingFAAdmob", interstitialAd.isLoading);
    fields.State("isLoadingRWAdmob", _rewardedAd.isLoading);
    STATE(indexInList);
    STATE(indexInListRW);
}

void AdmobWaterfallManager::OnCreate() {
    interstitialAd.onEnded = [this](bool) { CallLoadFA(); };
    _rewardedAd.onEnded = [this](bool) { CallLoadRW(); };
}

void AdmobWaterfallManager::InitAdmobSDK() {
    // True from the request onwards, so a second call during the start does nothing. A refused
    // start sets it back to false and allows another try.
    if (std::exchange(initAdmob, true)) return;
    const auto started = [this](bool hasStatus) {
        initAdmob = isInit = AcceptsStart(hasStatus);
        if (!isInit) return;
        CallLoadFA();
        CallLoadRW();
        AdsControl::Instance->LoadAdmobBannerIfChosen();
    };
    Use<MobileAds>().Initialize({*this, started});
}

float AdmobWaterfallManager::TakeDelay(std::string_view key, float wanted) {
    if (wanted >= shortestDelay) return wanted;
    // Remembers the last faulty value of each key, so the same value is logged once and a
    // different one is logged again.
    const auto [last, isFirst] = faultyDelays.try_emplace(std::string(key), wanted);
    if (isFirst || std::exchange(last->second, wanted) != wanted)
        Log::Warning("{} {} is too short: the AdMob waterfall waits {} s", key, wanted, shortestDelay);
    return shortestDelay;
}

void AdmobWaterfallManager::LoadInterstitialAdAdmob(const std::string& unit) {
    Load(interstitialAd, unit, indexInList, [this] { CallLoadFA(); });
}

void AdmobWaterfallManager::LoadRewardedAd(const std::string& unit) {
    Load(_rewardedAd, unit, indexInListRW, [this] { CallLoadRW(); });
}

void AdmobWaterfallManager::Load(AdmobSlot& slot, const std::string& unit, int& position,
                                 std::function<void()> nextStep) {
    if (!isInit || slot.isLoading) return;
    slot.Load(unit, [this, &position, nextStep](bool loaded) {
        // A failure at position 2 leads to 3, while success returns to 0, the top floor. The
        // position is held by reference and must be a member that outlives the load.
        position = loaded ? 0 : position + 1;
        if (!loaded) After(delayTime, nextStep);
    });
}

}  // namespace brakvel
