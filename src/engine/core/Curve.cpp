/*
 * Evaluates keyed curves and easing shapes; both blend by a reshaped fraction.
 */
#include "engine/core/Curve.h"

#include "engine/core/Keys.h"

namespace brakvel {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto [before, after, fraction] = KeysAround(keys, time);
    // Smoothing flattens the slope at each key: a fraction of 0.25 becomes about 0.156.
    return Lerp(before.value, after.value, smooth ? fraction * fraction * (3 - 2 * fraction) : fraction);
}

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress), rest = 1 - t;
    switch (ease) {
        case Ease::linear: break;
        case Ease::inQuad: return t * t;
        case Ease::outQuad: return 1 - rest * rest;
        // The halves meet at 0.5; a progress of 0.75 gives 0.875.
        case Ease::inOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::outCubic: return 1 - rest * rest * rest;
        case Ease::outBack: return 1 - rest * rest * (2.7f * rest - 1.7f);  // overshoots by a tenth
    }
    // Only linear gets here, with its progress clamped.
    return t;
}

}  // namespace brakvel
