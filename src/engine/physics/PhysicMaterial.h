#pragma once

#include "engine/scene/Fields.h"

namespace brakvel {

/// How a surface grips and bounces. Two frictions multiply, and the livelier bounce wins.
struct PhysicMaterial {
    void Describe(Fields& fields) {
        FIELD_IN(staticFriction, 0, 10);
        FIELD_IN(dynamicFriction, 0, 10);
        FIELD_IN(bounciness, 0, 1);
    }

    float staticFriction = 1;
    float dynamicFriction = 1;  ///< once the surfaces slide
    float bounciness = 0;       ///< the share of the closing speed that comes back
};

}  // namespace brakvel
