#pragma once

#include "game/audio/EngineSound.h"

namespace brakvel::DunraScripts {

/// What a bicycle has in place of an engine: the hum of its tyres and the wind.
class bikeSound : public EngineSound {
    void OnThrottle() override;
    void InAir() override;
    void Coasting() override;
};

}  // namespace brakvel::DunraScripts
