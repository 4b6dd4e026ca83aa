#pragma once

#include <vector>

#include "services/GadsmeSDK.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

/// Puts test posters on the ad boards, in turn. A board's `placementId` is its unit in the settings.
class LocalPlacements : public GadsmeSDK, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void Init() override;
    void Register(GadsmePlacement& placement) override;

private:
    void Fill(GadsmePlacement& placement);

    bool isStarted = false;
    std::vector<Handle<GadsmePlacement>> waiting;
    size_t postersHung = 0;
};

}  // namespace brakvel
