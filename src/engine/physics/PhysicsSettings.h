#pragma once

#include <map>
#include <string>

#include "engine/scene/Fields.h"

namespace brakvel {

/// The file config/physics.
struct PhysicsSettings {
    static constexpr const char* path = "config/physics";
    static constexpr bool keepLoaded = true;

    static Asset<PhysicsSettings> Load(const Json& data, Resources& resources);
    void Describe(Fields& fields) {
        FIELD_IN(gravity, -100, 100);
        FIELD_IN(subSteps, 1, 8);
        FIELD_IN(iterations, 1, 100);
        FIELD(touches);
    }

    Vec3 gravity{0, -9.81f, 0};  ///< m/s²
    int subSteps = 2;            ///< in each physics step
    int iterations = 20;         ///< of the solver, in each sub-step
    /// What a layer may touch; two layers touch when both allow it, and one that is not listed allows all.
    std::map<std::string, LayerMask> touches;
};

}  // namespace brakvel
