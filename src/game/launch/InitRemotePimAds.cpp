/*
 * Starts remote configuration, then the ads that depend on it, and reports completion through
 * flags. The routine moves on by polling once a frame, and isLoadedDone is set last.
 */
#include "game/launch/InitRemotePimAds.h"

#include "engine/core/Log.h"
#include "game/ads/AdsControl.h"
#include "game/ads/AdsManager.h"
#include "game/launch/RemoteConfigController.h"

namespace brakvel {

BRAKVEL_COMPONENT(InitRemotePimAds);

void InitRemotePimAds::Describe(Fields& fields) {
    REQUIRED(remoteConfigController);
    REQUIRED(adsControl);
    REQUIRED(adsManager);
    STATE(isInit);
    STATE(isInitRemote);
    STATE(isInitAds);
    STATE(isLoadedDone);
}

void InitRemotePimAds::OnStart() {
    isInit = true;
    isInitRemote = false;
    isInitAds = false;
    Start(Init());
}

void InitRemotePimAds::OnFocus(bool focused) {
    // Regaining focus retries the configuration only if CheckFetch is false. Focus gained before
    // OnStart is ignored through isInit.
    if (focused && isInit && !remoteConfigController->CheckFetch()) remoteConfigController->Reinit();
}

Routine InitRemotePimAds::Init() {
    remoteConfigController->Init();
    while (!remoteConfigController->CheckInit()) co_await NextFrame();
    isInitRemote = true;

    adsControl->Init();
    Log::Error("init xong adscontrol");
    // The ad data comes from the remote configuration, so this must stay behind the wait above.
    adsManager->InitDataStructAds(RemoteConfigController::instance->dataAdsConfig);
    Log::Error("init xong adsManager");
    isInitAds = true;

    if (RemoteConfigController::instance->isWaitOpen == 1) {
        constexpr float timeout = 10;  // real seconds
        // Waits at most ten seconds for the app-open ad. Real time is counted, so a game time
        // scale of 0 cannot prolong it.
        for (float timer = 0; !adsControl->IsLoadOpenAdsDone() && timer < timeout;) {
            timer += GetTime().realDelta;
            co_await NextFrame();
        }
    }
    isLoadedDone = true;
}

}  // namespace brakvel
