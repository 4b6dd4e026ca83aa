/*
 * Adds up a flight's rotation step by step, since an orientation alone can't tell one full turn
 * from none. TakeOff sets the starting rotation, Track runs during the flight, and Land hands over
 * the total and resets everything.
 */
#include "game/riding/FlipCounter.h"

namespace brakvel {

void FlipCounter::Describe(Fields& fields) {
    STATE(lastRotation);
    STATE(airborneRotationX);
    STATE(airborneRotationZ);
    STATE(fullFlipsX);
    STATE(fullFlipsZ);
    STATE(prevTotalFlips);
    STATE(wasAirborne);
}

std::optional<int> FlipCounter::Track(const Quat& rotation) {
    const Vec3 turn = RotationVector(rotation * Inverse(lastRotation));
    airborneRotationX += Dot(turn, rotation * rightAxis);
    airborneRotationZ += Dot(turn, rotation * forwardAxis);
    // 170 degrees round to 0 flips, 190 to 1, and 550 to 2.
    fullFlipsX = RoundToInt(std::abs(airborneRotationX) / 360);
    fullFlipsZ = RoundToInt(std::abs(airborneRotationZ) / 360);
    lastRotation = rotation;
    wasAirborne = true;

    const int total = fullFlipsX + fullFlipsZ;
    if (total == prevTotalFlips) return {};
    return prevTotalFlips = total;
}

std::optional<int> FlipCounter::Land() {
    if (!wasAirborne) return {};
    return std::exchange(*this, {}).prevTotalFlips;
}

}  // namespace brakvel
