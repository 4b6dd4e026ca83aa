#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace brakvel {

class GadsmePlacement;

struct GadsmeAdContentInfo {
    std::string placementId;
};

struct GadsmeAudioAdInfo {
    float seconds = 0;
};

enum class GadsmeCancelAudioAdReason { noFill, interrupted };

struct GadsmeImpressionData {
    struct {
        std::string name;
    } adFormat;
    double netRevenue = 0;  ///< dollars
};

struct GadsmeEvents {
    Signal<const GadsmePlacement&> PlacementLoadedEvent, PlacementVisibleEvent, PlacementViewableEvent,
        PlacementClickedEvent, PlacementFailedEvent;
    Signal<const GadsmeAdContentInfo&> AdContentLoadedEvent, AdContentVisibleEvent, AdContentViewableEvent,
        AdContentClickedEvent, AdContentFailedEvent;
    Signal<const GadsmeAudioAdInfo&> LoadAudioAdEvent, AudioAdReadyToPlayEvent, PlayAudioAdEvent,
        AudioAdIncompletePlaythroughEvent;
    Signal<const GadsmeAudioAdInfo&, GadsmeCancelAudioAdReason> CancelAudioAdEvent;
    Signal<const GadsmeAudioAdInfo&, bool> FinishAudioAdEvent;  ///< with whether it was played to its end
};

/// Ads on boards that stand in the maps.
class GadsmeSDK {
public:
    virtual ~GadsmeSDK() = default;
    virtual void Init() = 0;
    /// Asks for an ad on this board, which may be gone by the time one comes. It may be asked before `Init`.
    virtual void Register(GadsmePlacement& placement) = 0;

    GadsmeEvents events;
};

}  // namespace brakvel
