#pragma once

#include "engine/scene/Component.h"
#include "services/GadsmeSDK.h"

namespace brakvel {

/// Starts the service that fills the ad boards in the maps. The game has no use for its events as yet.
class GadsmeManager : public Component {
public:
    static Handle<GadsmeManager>& Instance() { return instance; }

    void OnCreate() override { instance = this; }
    void OnStart() override { Init(); }

    void Init();
    /// Reports an impression's revenue. `Init` does not subscribe it.
    void OnImpression(const GadsmeImpressionData& data);

private:
    inline static Handle<GadsmeManager> instance;

    void OnPlacementLoaded(const GadsmePlacement&) {}
    void OnPlacementVisible(const GadsmePlacement&) {}
    void OnPlacementViewable(const GadsmePlacement&) {}
    void OnPlacementClicked(const GadsmePlacement&) {}
    void OnPlacementFailed(const GadsmePlacement&) {}
    void OnAdContentLoaded(const GadsmeAdContentInfo&) {}
    void OnAdContentVisible(const GadsmeAdContentInfo&) {}
    void OnAdContentViewable(const GadsmeAdContentInfo&) {}
    void OnAdContentClicked(const GadsmeAdContentInfo&) {}
    void OnAdContentFailed(const GadsmeAdContentInfo&) {}
    void OnLoadAudioAd(const GadsmeAudioAdInfo&) {}
    void OnCancelAudioAd(const GadsmeAudioAdInfo&, GadsmeCancelAudioAdReason) {}
    void OnAudioAdReadyToPlay(const GadsmeAudioAdInfo&) {}
    void OnPlayAudioAd(const GadsmeAudioAdInfo&) {}
    void OnAudioAdIncompletePlaythrough(const GadsmeAudioAdInfo&) {}
    void OnFinishAudioAd(const GadsmeAudioAdInfo&, bool /*completed*/) {}
};

}  // namespace brakvel
