#pragma once

#include "engine/scene/Fields.h"

namespace brakvel {

/// The tremble of a camera.
struct CameraNoise {
    void Describe(Fields& fields);
    Quat TurnAt(float seconds) const;

    float amplitudeGain = 0;
    Vec3 amplitude{0.8f, 0.6f, 0.5f};  ///< degrees about each axis, at a gain of 1
    float frequency = 9;               ///< swings a second
};

}  // namespace brakvel
