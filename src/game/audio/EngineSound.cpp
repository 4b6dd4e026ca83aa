/*
 * Picks one of three riding states in each frame and lets the subclass name the pitch and volume
 * for it, which the helpers here approach by a share of the remaining gap. Air is tested before
 * throttle, so the throttle does not count in flight.
 */
#include "game/audio/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioControl.h"
#include "game/garage/GaraManager.h"
#include "game/riding/BikeController.h"

namespace brakvel {

void EngineSound::Describe(Fields& fields) {
    FIELD(motoController);
    FIELD(engineRPM);
    FIELD_IN(EngineFlow, 0, 100);
    STATE(vol);
}

void EngineSound::OnStart() {
    if (!motoController) motoController = GetObject().GetInParents<BikeController>();
    source = GetObject().Get<AudioSource>();
    if (GaraManager::Instance) source->SetEnabled(false);
}

void EngineSound::OnFrame() {
    // The garage disables the source, which ends the frame here before any state is chosen.
    if (!source->IsEnabled() || !motoController) return;
    vol = AudioControl::Instance->volume;
    if (motoController->isAirborne)
        InAir();
    else if (motoController->rawCustomAccelerationAxis > 0)
        OnThrottle();
    else
        Coasting();
}

void EngineSound::Rev(float enginePosition) {
    // A curve value of 0.4 at speed 10 aims at 0.4 + 1 + 0.5 = 1.9.
    const float pitch = engineRPM.Evaluate(enginePosition) + 1 + 0.05f * motoController->currentSpeed;
    source->pitch = prevPitch = Lerp(prevPitch, pitch, Flow());
}

void EngineSound::PitchTowards(float pitch) { source->pitch = Lerp(source->pitch, pitch, Flow()); }

void EngineSound::VolumeTowards(float volume) { source->SetVolume(Lerp(source->Volume(), volume, Flow())); }

}  // namespace brakvel
