#pragma once

#include <optional>

#include "engine/scene/Fields.h"

namespace brakvel {

/// Counts the flips of one flight. A flip counts from just past half a turn, so a sloppy landing still pays.
class FlipCounter {
public:
    void Describe(Fields& fields);

    void TakeOff(const Quat& rotation) { lastRotation = rotation; }
    /// The new total, when this step changed it.
    std::optional<int> Track(const Quat& rotation);
    /// The flight's total, the first time after a flight.
    std::optional<int> Land();

private:
    Quat lastRotation = noRotation;
    float airborneRotationX = 0;  ///< degrees about the bike's right axis
    float airborneRotationZ = 0;  ///< degrees about its forward axis
    int fullFlipsX = 0;
    int fullFlipsZ = 0;
    int prevTotalFlips = 0;
    bool wasAirborne = false;
};

}  // namespace brakvel
