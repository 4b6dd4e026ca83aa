#pragma once

#include <map>
#include <string>

#include "engine/scene/Fields.h"

namespace brakvel {

/// The rules of one ad position.
struct StructInfoAds {
    void Describe(Fields& fields) {
        FIELD(IsShow);
        FIELD(TimeShow);
    }

    bool IsShow = false;
    float TimeShow = 0;  ///< game seconds that must have passed since the last interstitial, wherever that was
};

/// The remote record `dataAdsConfig`.
struct StructAdsConfig {
    void Describe(Fields& fields) {
        FIELD(ConfigBanner);
        FIELD(StructAds);
    }

    StructInfoAds ConfigBanner;
    std::map<std::string, StructInfoAds> StructAds;  ///< by AdsPos name; other positions get no interstitial
};

}  // namespace brakvel
