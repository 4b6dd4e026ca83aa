/*
 * The smoothing that keyboard and on-screen buttons share.
 */
#include "game/riding/RiderInput.h"

#include "engine/core/Math.h"

namespace brakvel {

float SmoothAxis(float value, float& axis, float sensitivity, float gravity, bool isRaw, float seconds) {
    if (isRaw) return axis = value;
    if (value != 0) return axis = Clamp(axis + value * sensitivity * seconds, -1, 1);
    // Clamp01 ends the return at 0, so a long step can't swing the axis to the other side.
    return axis = Sign(axis) * Clamp01(std::abs(axis) - gravity * seconds);
}

}  // namespace brakvel
