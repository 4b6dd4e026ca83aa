#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/ads/AdsPos.h"
#include "game/ads/StructAdsConfig.h"
#include "services/Callback.h"

namespace brakvel {

class AdsControl;

/// The placement policy: the one place where screens ask for ads. It decides when; AdsControl decides from whom.
class AdsManager : public Component {
public:
    inline static Handle<AdsManager> instance;
    static bool IsConnectedToInternet();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPause(bool paused) override;

    void InitDataStructAds(std::string_view value);
    /// An interstitial, if the tutorial is done and the position's rules allow one now.
    void ShowForceAds(AdsPos adPos);
    /// `ac` runs once if the player earns the reward: `ShowRewaredAds({*this, [this] { ... }}, AdsPos::rwDaily)`.
    void ShowRewaredAds(Callback<> ac, AdsPos adpos);
    void ShowBanner();
    /// As ShowBanner, but waits until there is a banner.
    void ShowFirstBanner();
    void ShowOpenAds();
    /// Keeps `noInternet` up while the device is offline.
    Routine CheckInternetRoutine();
    StructAdsConfig& StructAds() { return structAds; }

    Handle<AdsControl> adsControl;
    Handle<Object> BlockAds;  ///< keeps fingers off the screen between a request and its ad
    Handle<Object> noAdPanel;
    Handle<Object> noInternet;

    bool isDoneTut = false;
    int countbackHome = 0;  ///< returns from a run to the garage since launch
    int countFA = 0;        ///< interstitials that have ended since launch

private:
    bool AllowsInterstitial(AdsPos adPos) const;
    void BlockThen(std::function<void()> request);
    void ReportMissingReward(AdsPos adpos);

    StructAdsConfig structAds;
    float lastTiemShowAds = 0;  ///< game time
    bool isShowingAds = false;  ///< it was one of our own ads that paused the app
    bool lastInternetStatus = true;
};

}  // namespace brakvel
