#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace brakvel::Varne {

/// One of a driver's obstacle rays.
struct Sensor {
    void Describe(Fields& fields) {
        STATE(weight);
        REQUIRED(sensorPoint);
        STATE(direction);
    }
    bool HasHit() const { return weight > 0; }

    float weight = 0;            ///< 1 in a frame in which the ray hit, else 0
    Handle<Object> sensorPoint;  ///< the ray runs along its forward axis
    float direction = 0;         ///< its side of the vehicle: -1 left, 0 centre, 1 right
    RayHit hit{};                ///< the last one
};

}  // namespace brakvel::Varne
