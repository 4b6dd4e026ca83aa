/*
 * Gives a bicycle its pitch and volume for each riding state, louder in the air than under
 * throttle.
 */
#include "game/audio/bikeSound.h"

#include "engine/audio/AudioSource.h"
#include "game/riding/BikeController.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(bikeSound);

void bikeSound::OnThrottle() {
    // The curve position is fixed, so only the speed moves the target pitch.
    Rev(0.1f);
    VolumeTowards(0.5f * vol);
}

void bikeSound::InAir() {
    PitchTowards(1.5f + engineRPM.Evaluate(1));
    VolumeTowards(vol);
}

void bikeSound::Coasting() {
    PitchTowards(0.5f);
    source->SetVolume(motoController->currentSpeed > 0.1f ? 0.5f * Flow() * vol : 0);
}

}  // namespace brakvel::DunraScripts
