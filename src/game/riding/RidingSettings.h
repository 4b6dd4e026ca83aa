#pragma once

#include "engine/physics/PhysicMaterial.h"

namespace brakvel {

struct WheelFrictionSettings {
    void Describe(Fields& fields) {
        FIELD(fPhysicMaterial);
        FIELD(rPhysicMaterial);
        FIELD(fFriction);
        FIELD(rFriction);
    }

    /// Left out: those of the wheels' colliders.
    Asset<PhysicMaterial> fPhysicMaterial, rPhysicMaterial;
    Vec2 fFriction{1}, rFriction{1};  ///< static, dynamic
};

struct AirTimeSettings {
    void Describe(Fields& fields) {
        FIELD(freestyle);
        FIELD(airTimeRotationSensitivity);
        FIELD(heightThreshold);
        FIELD(groundSnapSensitivity);
    }

    bool freestyle = false;                ///< the bicycle does stunts in the air
    float airTimeRotationSensitivity = 0;  ///< how hard the throttle and brake buttons spin it there
    float heightThreshold = 0;             ///< metres of the ground ray from which the bicycle's stunt begins
    float groundSnapSensitivity = 0;
};

/// How the rider holds the bike at its lean.
struct BalanceTuning {
    float balanceStiffness = 0.5f;
    float balanceDamping = 0.5f;
    float maxAngularVelocity = 5;              ///< radians a second
    float maxLeanAngle = 40;                   ///< degrees; the error that counts as large
    float velocityStabilizationFactor = 0.5f;  ///< the weight of the roll rate in the error
};

}  // namespace brakvel
