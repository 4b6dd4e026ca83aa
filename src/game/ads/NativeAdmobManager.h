#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ads/AdRevenue.h"

namespace brakvel {

class NativeOverlayAd;

/// The remote record `ads_config_native`.
struct NativeConfigRemote {
    void Describe(Fields& fields);

    bool IsEnable = false;                           ///< only CheckNative asks
    float TimeDestroy = 0;                           ///< game seconds for which a loaded ad is not replaced
    std::vector<std::optional<std::string>> ListId;  ///< units, tried in order up to the first that is null or empty
};

/// Loads a native overlay ad through the record's units, and has the network draw it at the bottom of the screen.
class NativeAdmobManager : public Component {
public:
    void Describe(Fields& fields) override;

    void InitNativeData();
    void RequestNativeAd(int position);
    void RequestNativeAds() { RequestNativeAd(index); }
    /// A view has gone: with `isCheck`, an ad that has had its time makes way for a fresh one.
    void CallWhenDestroyNative(bool isCheck);
    /// Whether an ad is wanted and held; asks for one that is wanted and missing.
    bool CheckNative();

    void ShowAd();
    void HideAd();
    void DestroyAd();
    void ClearNativeAds();

    float lastTimeLoadedNativeAds = 0;  ///< game time
    std::shared_ptr<NativeOverlayAd> nativeOverlay;

private:
    void OnLoaded(std::shared_ptr<NativeOverlayAd> ad);
    void OnLoadFailed(const std::string& error);
    void RequestNativeDelay();
    void StartOver();
    void RenderAd();

    std::optional<NativeConfigRemote> nativeConfigRemote;
    int index = 0;          ///< in `ListId`
    int indexContinue = 0;  ///< passes that have failed since the last ad
    bool isLoadingNativeAds = false;
    bool isWaitingLoad = false;  ///< resting after failed passes
    std::string admobAdapterForAdjust = admobPlatform;
};

}  // namespace brakvel
