/*
 * Samples the vehicle's position at a fixed number of physics steps and computes the radius of the
 * circle through three samples in a row. OnStart takes the first point, then step alternates
 * between the middle and the end of a triple. OnFrame can hold the steering at 1 meanwhile.
 */
#include "game/driving/demos/TurnRadiusAssistant.h"

namespace brakvel::Varne {

BRAKVEL_COMPONENT(TurnRadiusAssistant);

void TurnRadiusAssistant::Describe(Fields& fields) {
    REQUIRED(aiVehicleController);
    FIELD(overrideInput);
    FIELD(accelerationInput);
    FIELD(framesBetweenSamples);
    STATE(VehicleTransform), STATE(turnRadius), STATE(framesElapsed), STATE(step);
    STATE(prevPrevPos), STATE(prevPos), STATE(currPos);
}

void TurnRadiusAssistant::OnStart() {
    VehicleTransform = aiVehicleController->vehicleTransform;
    prevPrevPos = VehicleTransform->Position();
}

void TurnRadiusAssistant::OnFrame() {
    if (overrideInput) aiVehicleController->OverrideInput(accelerationInput, 1, 0);
}

void TurnRadiusAssistant::OnPhysicsStep() {
    if (++framesElapsed < framesBetweenSamples) return;
    framesElapsed = 0;
    if (step == 0) {
        prevPos = VehicleTransform->Position();
    } else {
        currPos = VehicleTransform->Position();
        turnRadius = CalculateTurnRadius(prevPrevPos, prevPos, currPos);
        // The end of one triple starts the next, so 25 steps between samples give a new radius
        // every 50.
        prevPrevPos = currPos;
    }
    step = 1 - step;
}

float TurnRadiusAssistant::CalculateTurnRadius(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    // The product of a triangle's sides over four times its area. Differences keep it exact far from the origin.
    const Vec3 a = Horizontal(p2 - p1), b = Horizontal(p3 - p1);
    const float fourAreas = 2 * Length(Cross(a, b));
    // For (0, 0), (1, 1) and (2, 0) the sides multiply to 4 and fourAreas is 4, so the radius is
    // 1. A vehicle at rest has no area and gets infinity instead of a division by zero.
    return fourAreas < 1e-4f ? infinity : Length(a) * Length(b) * Distance(a, b) / fourAreas;
}

}  // namespace brakvel::Varne
