/*
 * Starts the Gadsme SDK along with the component, after attaching a handler for each placement,
 * content and audio event; these handlers are empty. A separate method passes an impression's
 * revenue on to analytics.
 */
#include "game/ads/GadsmeManager.h"

#include <functional>

#include "engine/core/Log.h"
#include "game/analytics/FirebaseEvent.h"

namespace brakvel {

BRAKVEL_COMPONENT(GadsmeManager);

void GadsmeManager::Init() {
    GadsmeSDK& sdk = Use<GadsmeSDK>();
    GadsmeEvents& events = sdk.events;
    // Binding `this` in front lets one helper serve handlers of one argument and of two, such as
    // the cancel and finish handlers.
    const auto on = [this](auto& event, auto handler) { event.Listen(*this, std::bind_front(handler, this)); };
    on(events.PlacementLoadedEvent, &GadsmeManager::OnPlacementLoaded);
    on(events.PlacementVisibleEvent, &GadsmeManager::OnPlacementVisible);
    on(events.PlacementViewableEvent, &GadsmeManager::OnPlacementViewable);
    on(events.PlacementClickedEvent, &GadsmeManager::OnPlacementClicked);
    on(events.PlacementFailedEvent, &GadsmeManager::OnPlacementFailed);
    on(events.AdContentLoadedEvent, &GadsmeManager::OnAdContentLoaded);
    on(events.AdContentVisibleEvent, &GadsmeManager::OnAdContentVisible);
    on(events.AdContentViewableEvent, &GadsmeManager::OnAdContentViewable);
    on(events.AdContentClickedEvent, &GadsmeManager::OnAdContentClicked);
    on(events.AdContentFailedEvent, &GadsmeManager::OnAdContentFailed);
    on(events.LoadAudioAdEvent, &GadsmeManager::OnLoadAudioAd);
    on(events.CancelAudioAdEvent, &GadsmeManager::OnCancelAudioAd);
    on(events.AudioAdReadyToPlayEvent, &GadsmeManager::OnAudioAdReadyToPlay);
    on(events.PlayAudioAdEvent, &GadsmeManager::OnPlayAudioAd);
    on(events.AudioAdIncompletePlaythroughEvent, &GadsmeManager::OnAudioAdIncompletePlaythrough);
    on(events.FinishAudioAdEvent, &GadsmeManager::OnFinishAudioAd);
    // Comes after the subscriptions, so an event raised during the start already finds its
    // handler.
    sdk.Init();
    Log::Info("Gadsme init done");
}

void GadsmeManager::OnImpression(const GadsmeImpressionData& data) {
    // The revenue sent is the net figure, and the format goes by its name; the blank arguments are
    // details this source does not supply.
    FirebaseEvent::LogEventAdsImpresstion("gadsme", "", "", data.adFormat.name, data.netRevenue, "");
}

}  // namespace brakvel
