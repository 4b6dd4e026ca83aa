/*
 * Answers the MobileAds calls with ads from the test server. It keeps none of them: each belongs
 * to the caller, though callbacks still waiting can hold one longer.
 */
#pragma once

#include "services/MobileAds.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

class LocalMobileAds : public MobileAds, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void Initialize(Callback<bool> done) override;
    void Load(AdFormat format, const std::string& unit, Loaded<FullScreenAd> done) override;
    void LoadNativeOverlay(const std::string& unit, NativeAdOptions options, Loaded<NativeOverlayAd> done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) override;
};

}  // namespace brakvel
