#pragma once

#include "game/bicycle/WayPointSystem.h"
#include "game/riding/BikeController.h"

namespace brakvel::KelvoScripts {

class ProceduralIKHandler;

struct CycleGeometry {
    void Describe(Fields& fields);

    Handle<Object> handles, lowerFork;
    Handle<Object> fWheelVisual;  ///< steers; its first child spins
    Handle<Object> RWheel;
    Handle<Object> crank, lPedal, rPedal;
    Handle<Object> fGear, rGear;  ///< optional chainrings
};

struct PedalAdjustments {
    void Describe(Fields& fields);

    float crankRadius = 0;
    Vec3 lPedalOffset{0}, rPedalOffset{0};  ///< the centres of the pedals' circles
    float pedalingSpeed = 0;                ///< the crank turns by the root of this times the rear wheel's turn
};

/// The riding model of a bicycle.
class BicycleController : public BikeController {
public:
    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    Object& FrontWheel() const override { return *fPhysicsWheel; }
    Object& RearWheel() const override { return *rPhysicsWheel; }
    bool InWheelie() const override { return isWheelie; }
    void PlaceRolling(const Vec3& position, float yaw, float speed) override;

    /// Until the tutorial is stored as done, the bicycle is hard to loop and is set upright after a fall.
    static bool IsLearner();
    /// Puts a learner back on their wheels.
    void ResetBike();
    bool ShouldResetBike() const { return GetObject().Up().y < 0.3f; }
    /// Reads the keyboard, unless the on-screen controls are on; then records or plays back.
    void ApplyCustomInput();
    float WayPointInput(float instruction, float& axis, float sensitivity, float gravity, bool isRaw) const;

    CycleGeometry cycleGeometry;
    Handle<Object> fPhysicsWheel, rPhysicsWheel;
    Curve accelerationCurve;  ///< newtons on the frame by the throttle; over -1..0 the brake
    float torque = 0;         ///< N m on the rear wheel at full throttle
    float topSpeed = 0;       ///< m/s while sprinting
    float relaxedSpeed = 1;   ///< the share of it otherwise
    float oscillationAmount = 0, oscillationAffectSteerRatio = 0;
    PedalAdjustments pedalAdjustments;
    float restingCrank = 0;           ///< degrees
    bool wheelieToggle = false;       ///< pedalling adds to the wheelie's lift
    bool inelasticCollision = false;  ///< the wheels do not bounce after a hard landing
    float bunnyHopStrength = 0;       ///< m/s at full charge
    float steeringDamping = 5;        ///< how fast the front wheel follows the steer, a second
    WayPointSystem wayPointSystem;

    bool sprint = false;
    int bunnyHopInputState = 0;  ///< 1 charges, -1 releases
    float cycleOscillation = 0;  ///< degrees that pedalling sways the rider
    float oscillationSteerEffect = 0;
    float crankSpeed = 0;                           ///< the crank's angle, degrees
    float crankCurrentQuat = 0, crankLastQuat = 0;  ///< the rear wheel's angle, now and a step ago
    float currentWheelAngle = 0;                    ///< the front wheel's heading, degrees
    int impactFrames = 0;
    bool isWheelie = false;
    bool isBunnyHopping = false;
    float bunnyHopAmount = 0;  ///< the charge, 0..1
    float airborneSpeed = 0;   ///< m/s at take-off
    Handle<ProceduralIKHandler> iKHandler;

private:
    bool HasFooting() const { return !isAirborne && !isBunnyHopping; }
    void Steer();
    void HandleSteering();
    void Drive();
    void Brake();
    void PoseSteering();
    void TurnCrank();
    void PoseDrivetrain();
    void Sway();
    void AbsorbImpacts();
    void Fly();
    /// False when a learner's wheelie is too steep to go on.
    bool LiftFront();
    void TakeOff();
    void HoldWheelie();

    void BunnyHop();
    Routine DelayBunnyHop();
    Routine ReEnablePhysics();
    void RecordWayPoint();
    void PlayWayPoint();

    Quat initialHandlesRotation = noRotation;
    Quat initialLowerForkLocalRotaion = noRotation;
};

}  // namespace brakvel::KelvoScripts
