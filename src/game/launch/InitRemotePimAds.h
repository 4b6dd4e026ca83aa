#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class AdsControl;
class AdsManager;
class RemoteConfigController;

/// Brings the services up in order: remote configuration, the ad facade, the placement policy.
class InitRemotePimAds : public Component {
public:
    /// Its focus rule comes before the remote configuration's, or one return would start two fetches.
    static constexpr int callOrder = -1;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    /// Ends when the game can begin. Running it twice does no harm.
    Routine Init();
    bool IsInitRemote() const { return isInitRemote; }
    bool IsInitAds() const { return isInitAds; }

    Handle<RemoteConfigController> remoteConfigController;
    Handle<AdsControl> adsControl;
    Handle<AdsManager> adsManager;
    bool isLoadedDone = false;

private:
    bool isInit = false;
    bool isInitRemote = false;
    bool isInitAds = false;
};

}  // namespace brakvel
