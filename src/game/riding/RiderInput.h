#pragma once

namespace brakvel {

/// What the rider asks of the bike. One source writes it, and the bike reads it in its physics step.
struct RiderInput {
    float customSteerAxis = 0;            ///< positive turns right; -1..1, but a tilted phone may give more
    float customLeanAxis = 0;             ///< follows the steer
    float customAccelerationAxis = 0;     ///< smoothed, -1..1; negative brakes and then reverses
    float rawCustomAccelerationAxis = 0;  ///< not smoothed; the on-screen buttons give ±2
    bool wheelieInput = false;
    bool reverseWheelie = false;
};

/// Moves `axis` towards ±1 at `value` × `sensitivity` a second, or without a value back to 0 at `gravity` a second.
/// A raw axis takes the value at once. Returns the new axis.
float SmoothAxis(float value, float& axis, float sensitivity, float gravity, bool isRaw, float seconds);

}  // namespace brakvel
