/*
 * Sets a motorbike's pitch from its gear and gear ratio, and halves the volume whenever the
 * throttle is not driving it.
 */
#include "game/audio/MotoSound.h"

#include "game/motorbike/MotoController.h"

namespace brakvel::DunraScripts {

BRAKVEL_COMPONENT(MotoSound);

namespace {

const EngineSettings& EngineOf(const BikeController& bike) {
    // The reference cast throws std::bad_cast for a bike that is not a MotoController.
    return dynamic_cast<const MotoController&>(bike).engineSettings;
}

}  // namespace

float MotoSound::Gear() const { return static_cast<float>(EngineOf(*motoController).currentGear); }

void MotoSound::OnThrottle() {
    // Gear 3 with a ratio of 0.5 reads the curve at 0.8.
    Rev(Gear() * 0.1f + EngineOf(*motoController).gearRatio);
    VolumeTowards(vol);
}

void MotoSound::InAir() {
    PitchTowards(1.5f + 0.2f * Gear() + engineRPM.Evaluate(1));
    VolumeTowards(0.5f * vol);
}

void MotoSound::Coasting() {
    PitchTowards(1 + 0.2f * Gear());
    VolumeTowards(0.5f * vol);
}

}  // namespace brakvel::DunraScripts
