#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/driving/Sensor.h"

namespace brakvel {

class RigidBody;
class SplineContainer;

namespace Varne {

class PathProgressTracker;

enum class Ai_Mode { TargetFollow, PathFollow };
constexpr auto EnumNames(Ai_Mode) { return std::array{"TargetFollow", "PathFollow"}; }

/// A driver that heads for a target or follows a path. It moves nothing itself: after each frame it publishes a
/// throttle, a steer and a handbrake, which an adapter hands to the vehicle.
/// Its senses are in DriverSenses.cpp, its rules of the road in DriverRules.cpp.
class AIVehicleController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// These values are published in place of the driver's own until the override is reset.
    void OverrideInput(float throttle, float steer, float handbrake);
    void ResetInputOverride();
    float GetAccelerationInput() const { return accelerationInput; }
    float GetSteerInput() const { return steerInput; }
    float GetHandBrakeInput() const { return handBrakeInput; }

    void StartVehicleMovement();
    void StopVehicleAndDisableSteering();
    void StopVehicleButAllowSteering();

    void SetTarget(Object& newTarget);
    void SetPath(SplineContainer& path);
    void switchAiMode(int mode) { AiMode = static_cast<Ai_Mode>(mode); }
    /// Sets off over the waypoint graph. Without a route the vehicle goes on as it was.
    void DriveToDestination(const Vec3& destination);

    Ai_Mode AiMode = Ai_Mode::TargetFollow;
    float InputLerpSpeed = 5;     ///< per second, at which a forward throttle is approached
    Vec3 A{0}, B{0}, C{0}, D{0};  ///< the tracker's look-ahead points
    Handle<RigidBody> vehicleRigidbody;
    Handle<Object> vehicleTransform;
    Handle<Object> target;
    float stoppingDistance = 1;  ///< metres from the target within which it holds still
    float reverseDistance = 15;  ///< a target behind and nearer than this is backed up to
    float stuckTime = 1.5f;      ///< seconds at a crawl that count as stuck
    float reversingTime = 1.5f;  ///< seconds of backing out
    float stuckTimer = 0, reversingTimer = 0;
    /// The decisions of this frame. One that no rule makes stays as it was.
    float accelerationInputAi = 0, steerInputAi = 0, handBrakeInputAi = 0;

    float turnSlowDownSpeed = 10;  ///< m/s above which bends matter
    float decelerationRate = 10;   ///< m/s² of needed slowing at which it brakes
    float bufferSpeed = 5;         ///< m/s above turnSlowDownSpeed in which it coasts instead of braking
    bool useSpeedBasedBraking = true;
    float turnSlowDownAngle = 15;      ///< degrees from which a bend matters
    float bufferAngle = 5;             ///< degrees above turnSlowDownAngle in which it coasts instead of braking
    float TurnRadius = 5;              ///< metres; a goal inside a turning circle can only be reached by backing up
    float TurnRadiusOffset = 0;        ///< has no effect
    float ObstacleSlowDownSpeed = 30;  ///< m/s above which any obstacle means full braking
    float ObstacleTurnDistance = 25;   ///< metres within which an obstacle is steered round
    float steerPlay = 0;               ///< a steer smaller than this is published as dead straight

    float accelerationInput = 0;  ///< -1..1; negative brakes or reverses
    float steerInput = 0;         ///< -1..1, positive to the right
    float handBrakeInput = 0;

    std::vector<Sensor> frontSensors, sideSensors;
    float sensorLength = 0;  ///< metres; a second of travel is added
    LayerMask ObstacleLayers;
    float roadWidth = 0;
    Vec3 LocalVehiclevelocity{0};
    float turnmultiplyer = 0;  ///< the side of the obstacles; the evading steer is its negative
    float SensorTurnAmount = 0;
    bool obstacleInPath = false;
    float ObstacleAngle = 0;  ///< how far the surface straight ahead faces right, -1..1
    float obstacleDistance = 0;

    Handle<Object> progressTransform;  ///< marks the progress on the path
    Handle<Object> pathTarget;         ///< marks A
    Handle<PathProgressTracker> pathProgressTracker;

    bool FL = false, FR = false, RL = false, RR = false;  ///< the goal's quadrant: front or rear, left or right
    bool IL = false, IR = false;                          ///< the goal is inside the left or right turning circle
    bool isTakingReverse = false;
    bool stopVehicle = false;
    bool canSteer = true;
    float overrideAccelerationInput = 0, overrideSteerInput = 0, overrideHandBrakeInput = 0;
    bool isOverrideActive = false;
    bool isFrontSensorDetected = false;
    bool useReverseIfStuck = true;
    bool isTargetInVision = false;
    bool stuckTimerExceeded = false;

private:
    struct Goal {
        Vec3 direction;  ///< from the vehicle, of unit length
        float distance;
        float steer;  ///< 0..1, the sine of the heading error
    };

    void DescribeTuning(Fields& fields);
    void DescribeState(Fields& fields);
    float ForwardSpeed() const { return LocalVehiclevelocity.z; }
    void Decide(float throttle, float steer);
    void TakingReverseIfStuckLogic();
    void EndStuckRecovery();
    void HandleStartAndStop();

    void calculateSensorDirection();
    void SensorLogic();
    bool ProcessSensorWeights(std::vector<Sensor>& sensors);
    void IsObstacleInPath();
    float CalculateSensorValue();
    void CheckTargetInVision(const Goal& goal);
    Vec3 GetClosestSensorHitPointToCarProgress() const;

    void TargetFollowLogic();
    void PathFollowLogic();
    void Idle();
    void HoldStill();
    Goal LocateGoal(const Vec3& point);
    void HeadFor(const Goal& goal);
    void BrakeToStopWithin(float distance);
    void EvadeOnWayToTarget(const Goal& goal);
    void PlaceMarkers();
    void SlowDownForBends();
    void EvadeOnPath(const Goal& goal);
    bool IsInTheWay(const Vec3& obstacle) const;
};

}  // namespace Varne

}  // namespace brakvel
