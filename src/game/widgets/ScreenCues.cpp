/*
 * Passes button clicks and ad requests on to their services, and drops them while the service does
 * not exist.
 */
#include "game/widgets/ScreenCues.h"

#include "game/ads/AdsManager.h"
#include "game/audio/AudioControl.h"

namespace brakvel {

void PlayClick() {
    if (AudioControl::Instance) AudioControl::Instance->PlayButton();
}

void RequestInterstitial(AdsPos position) {
    if (AdsManager::instance) AdsManager::instance->ShowForceAds(position);
}

}  // namespace brakvel
