#pragma once

#include <map>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/ads/AdmobSlot.h"

namespace brakvel {

/// Walks a list of AdMob units for the interstitial and one for the rewarded ad: a failed load moves on to the next
/// unit, and a loaded ad sends the walk back to the top for when it has been shown.
class AdmobWaterfallManager : public Component {
public:
    /// Game seconds that a waterfall waits at least between two requests, whatever the record says: without it, units
    /// that do not fill would be asked hundreds of times a minute.
    static constexpr float shortestDelay = 1;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    /// One step of a format's waterfall: chooses the unit at its position and loads it.
    virtual void CallLoadFA() = 0;
    virtual void CallLoadRW() = 0;

    void InitAdmobSDK();
    /// `wanted`, unless it is shorter than `shortestDelay` or no number. A faulty value is logged when it first comes,
    /// not at each restart that brings it again.
    float TakeDelay(std::string_view key, float wanted);
    virtual bool AcceptsStart(bool hasStatus) const = 0;
    void LoadInterstitialAdAdmob(const std::string& unit);
    void LoadRewardedAd(const std::string& unit);

    bool initAdmob = false;  ///< the start was requested
    bool isInit = false;     ///< AdMob is up
    float delayTime = 0;     ///< game seconds from a failed load to the next step
    std::string admobAdapterForAdjust = admobPlatform;
    AdmobSlot interstitialAd{*this, AdFormat::interstitial, admobAdapterForAdjust};
    AdmobSlot _rewardedAd{*this, AdFormat::rewarded, admobAdapterForAdjust};
    int indexInList = 0;
    int indexInListRW = 0;

private:
    void Load(AdmobSlot& slot, const std::string& unit, int& position, std::function<void()> nextStep);

    std::map<std::string, float, std::less<>> faultyDelays;  ///< the last faulty value logged for each key
};

}  // namespace brakvel
