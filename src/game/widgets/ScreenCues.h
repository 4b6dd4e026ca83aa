#pragma once

#include "game/ads/AdsPos.h"

/// What most buttons do besides their job. Each does nothing in a world without the service.
namespace brakvel {

void PlayClick();
/// The placement policy decides whether one shows.
void RequestInterstitial(AdsPos position);

}  // namespace brakvel
