/*
 * Casts an AI driver's obstacle rays and boils them down to a turn value and the nearest distance.
 * SensorLogic runs the passes in a fixed order: the rays set each sensor's weight and hit first,
 * because the later passes only read them. calculateSensorDirection has to run before that, since
 * the turn value is a sum weighted by direction.
 */
#include "game/driving/AIVehicleController.h"
#include "game/driving/PathProgressTracker.h"

namespace brakvel::Varne {

void AIVehicleController::calculateSensorDirection() {
    for (auto* sensors : {&frontSensors, &sideSensors}) {
        for (Sensor& sensor : *sensors) {
            const float x = sensor.sensorPoint->LocalPosition().x;
            // Only an exact 0 makes a centre ray: a point at x = 0.01 becomes a right-hand one.
            sensor.direction = x == 0 ? 0 : Sign(x);
        }
    }
}

void AIVehicleController::SensorLogic() {
    isFrontSensorDetected = ProcessSensorWeights(frontSensors);
    ProcessSensorWeights(sideSensors);
    IsObstacleInPath();
    SensorTurnAmount = CalculateSensorValue();
    // Side rays raise obstacleInPath but add nothing to the turn amount, so a hit on them alone
    // gives 0 here.
    turnmultiplyer = SensorTurnAmount == 0 && obstacleInPath ? 0 : Sign(SensorTurnAmount);
}

bool AIVehicleController::ProcessSensorWeights(std::vector<Sensor>& sensors) {
    Physics& physics = Use<Physics>();
    // Reaches one second of travel beyond sensorLength: at 10 m/s, 5 m become 15.
    const float reach = sensorLength + Length(LocalVehiclevelocity);
    for (Sensor& sensor : sensors) {
        const Object& point = *sensor.sensorPoint;
        const auto hit = physics.Raycast(point.Position(), point.Forward(), reach, ObstacleLayers);
        sensor.weight = hit ? 1 : 0;
        // A miss leaves the previous hit in place, so readers must ask HasHit first.
        if (hit) sensor.hit = *hit;
    }
    return std::ranges::any_of(sensors, &Sensor::HasHit);
}

void AIVehicleController::IsObstacleInPath() {
    obstacleInPath = false;
    obstacleDistance = std::numeric_limits<float>::max();
    for (const auto* sensors : {&frontSensors, &sideSensors}) {
        for (const Sensor& sensor : *sensors) {
            if (!sensor.HasHit()) continue;
            obstacleInPath = true;
            obstacleDistance = std::min(obstacleDistance, sensor.hit.distance);
        }
    }
}

float AIVehicleController::CalculateSensorValue() {
    float balance = 0;
    const Sensor* centre = nullptr;
    for (const Sensor& sensor : frontSensors) {
        balance += sensor.weight * sensor.direction;
        if (sensor.direction == 0) centre = &sensor;
    }
    // One hit on each side cancels out, -1 + 1 = 0, which leaves the choice to the centre ray.
    if (balance != 0 || !centre || !centre->HasHit()) return balance;
    // Straight ahead: glance off to the side that the surface faces.
    ObstacleAngle = Dot(centre->hit.normal, GetObject().Right());
    // A surface that faces right counts like an obstacle on the left, -1. One met exactly square
    // gives 1.
    return ObstacleAngle > 0 ? -1 : 1;
}

void AIVehicleController::CheckTargetInVision(const Goal& goal) {
    isTargetInVision =
        !Use<Physics>().Raycast(vehicleTransform->Position(), goal.direction, goal.distance, ObstacleLayers);
}

Vec3 AIVehicleController::GetClosestSensorHitPointToCarProgress() const {
    Vec3 closest{0};
    float smallestGap = infinity;
    for (const auto* sensors : {&frontSensors, &sideSensors}) {
        for (const Sensor& sensor : *sensors) {
            const float gap = Distance(sensor.hit.point, pathProgressTracker->progressPoint);
            if (!sensor.HasHit() || gap >= smallestGap) continue;
            smallestGap = gap;
            closest = sensor.hit.point;
        }
    }
    // Still the zero vector when no ray hit, so check obstacleInPath before using it as a place.
    return closest;
}

}  // namespace brakvel::Varne
