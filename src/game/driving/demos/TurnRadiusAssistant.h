#pragma once

#include "game/driving/AIVehicleController.h"

namespace brakvel::Varne {

/// Measures a vehicle's turning radius at full right lock, to help with setting its driver's `TurnRadius`.
class TurnRadiusAssistant : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Of the circle through three points, seen from above; infinity when they lie on a line.
    static float CalculateTurnRadius(const Vec3& p1, const Vec3& p2, const Vec3& p3);

    Handle<AIVehicleController> aiVehicleController;
    bool overrideInput = false;
    float accelerationInput = 0.1f;
    Handle<Object> VehicleTransform;
    float turnRadius = 0;           ///< metres, as last measured
    int framesBetweenSamples = 25;  ///< physics steps

private:
    int framesElapsed = 0;
    int step = 0;  ///< 0: the next sample is the middle of a triple; 1: its end
    Vec3 prevPrevPos{0}, prevPos{0}, currPos{0};
};

}  // namespace brakvel::Varne
