#pragma once

#include "game/riding/BikeController.h"

namespace brakvel::DunraScripts {

struct MotoGeometry {
    void Describe(Fields& fields);

    Handle<Object> handles;
    Handle<Object> fVisualWheel;  ///< steers; its first child spins
    Handle<Object> fPhysicsWheel;
    Handle<Object> rPhysicsWheel;
    Handle<Object> secondaryFVisualWheel, secondaryFPhysicsWheel;  ///< both, for a second front wheel
};

struct EngineSettings {
    void Describe(Fields& fields);

    int numOfGears = 1;  ///< each gear spans as many m/s as there are gears
    float torque = 0;    ///< N m on the rear wheel at full throttle
    /// Newtons on the frame: over 0..1 the drive by `gearRatio`, over -1..0 the brake by the throttle.
    Curve accelerationCurve;
    float topSpeed = 0;
    float reversingSpeed = 0;  ///< m/s below which the brake also drives backwards
    int currentGear = 0;       ///< 0 during a gear change
    float gearRatio = 0;       ///< 0..1 within the gear
};

/// A gear, and how far the speed has come within it, 0..1.
struct Gearing {
    int gear = 1;
    float ratio = 0;
};
/// Gear g of n covers n × (g − 1) to n × g m/s, and the top gear keeps rising to a ratio of 1. A speed that is
/// infinite or not a number counts as none.
Gearing GearFor(float speed, int gears);

/// The riding model of a motorbike, the player's or a bot's.
class MotoController : public BikeController {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    Object& FrontWheel() const override { return *motoGeometry.fPhysicsWheel; }
    Object& RearWheel() const override { return *motoGeometry.rPhysicsWheel; }
    bool InWheelie() const override { return wheeling; }
    Vec2 SteerResponse() const override { return steerControls; }

    /// A bot's way in.
    void ProvideInputs(float accelerationInput, float steerInput, bool wheelie);
    /// Reads the keyboard, unless the on-screen controls are on.
    void ApplyCustomInput() { ReadKeyboard(steerControls.x, steerControls.y); }
    void ShakeCam();
    void StopShakeCam();

    EngineSettings engineSettings;
    MotoGeometry motoGeometry;
    Vec2 steerControls{1};

    Handle<RigidBody> secondaryFWheelRb;
    bool freestyle = false;  ///< it has flown or wheelied, so a flight may be a stunt
    bool wheeling = false;
    int currGear = 0, prevGear = 0;
    bool changeGear = false;  ///< false during the pause of a gear change

private:
    void Steer();
    void ShiftWeight();
    void ChooseGear();
    Routine GearChange(float time);
    void Drive();
    void Brake();
    void PoseSteering();
    void Fly();
    void Wheelie();
    /// Radians a second squared; it fades as the bike rises.
    float WheelieTorque() const;

    Quat initialHandlesRotation = noRotation;
};

}  // namespace brakvel::DunraScripts
