#pragma once

#include "game/audio/EngineSound.h"

namespace brakvel::DunraScripts {

/// A motorbike's engine: it climbs through each gear and dips at the shift.
class MotoSound : public EngineSound {
    void OnThrottle() override;
    void InAir() override;
    void Coasting() override;

    float Gear() const;
};

}  // namespace brakvel::DunraScripts
