#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/ads/AdRevenue.h"
#include "game/ads/Backoff.h"

namespace brakvel {

class BannerView;

/// Holds the AdMob banner. Without a unit id it does nothing.
class AdmobBanner : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string id) { _adUnitId = std::move(id); }
    /// The banner loads hidden.
    void LoadBannerAdMob();
    void ShowAdmobBanner();
    void HiddenAdmobBanner();

private:
    void LoadBannerAdMobAgain();
    void CreateBannerView();
    void DestroyBannerView();
    void ListenToAdEvents();

    std::string _adUnitId;
    bool isShowing = false;
    std::shared_ptr<BannerView> _bannerView;
    Backoff bannerRetryAttempt;
    std::string admobAdapterForAdjust = admobPlatform;
};

}  // namespace brakvel
