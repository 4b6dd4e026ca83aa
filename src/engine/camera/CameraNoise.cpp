/*
 * Turns a time into a small rotation through smooth noise, keeping no state between calls.
 */
#include "engine/camera/CameraNoise.h"

namespace brakvel {

void CameraNoise::Describe(Fields& fields) {
    FIELD(amplitudeGain);
    FIELD(amplitude);
    FIELD(frequency);
}

Quat CameraNoise::TurnAt(float seconds) const {
    if (amplitudeGain == 0) return noRotation;
    // Stretches noise from 0..1 to -1..1; each axis reads its own track, so they swing
    // independently.
    const auto swing = [&](float track) { return 2 * PerlinNoise(seconds * frequency, track) - 1; };
    return Euler(Vec3(swing(0.3f), swing(5.6f), swing(11.4f)) * amplitude * amplitudeGain);
}

}  // namespace brakvel
