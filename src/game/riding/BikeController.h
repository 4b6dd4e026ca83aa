#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "game/riding/FlipCounter.h"
#include "game/riding/RiderInput.h"
#include "game/riding/RidingSettings.h"

namespace brakvel {

namespace KelvoScripts {
class BicycleCamera;
}
class Material;

/// What the motorbike's and the bicycle's riding models share: a frame on two physics wheels, balance, grip, air time,
/// earnings, the crash launch and the camera. It only adds forces and sets velocities; the physics does the rest.
class BikeController : public Component, public RiderInput, protected BalanceTuning {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    virtual Object& FrontWheel() const = 0;
    virtual Object& RearWheel() const = 0;
    /// From the press of a wheelie button until the bike is level again.
    virtual bool InWheelie() const = 0;
    /// The rate of the steer and lean smoothing, and their rate of return.
    virtual Vec2 SteerResponse() const { return {1, 1}; }

    /// The player's rider has been thrown off, and is now the ragdoll `trans`.
    void OnCrash(Object& trans);
    /// Throws the bike on along its way, tumbling.
    void ApplyVelocityForce();
    /// The rider is back on.
    void OnReset();
    void ButtonSwitchCam();
    /// Puts the bike there with its wheels, upright and rolling; `yaw` is in degrees, `speed` in m/s.
    virtual void PlaceRolling(const Vec3& position, float yaw, float speed);
    /// Where the bike's weight lies when no rider shifts it.
    Vec3 BoxCenter() const;

    /// The wheelbase's tilt from level in whole degrees, nose up or down.
    int GetBikeFullTiltAngle(const RigidBody& frontWheel, const RigidBody& rearWheel,
                             const RigidBody* secondFrontWheel = nullptr) const;
    /// The same from positions: `front` and `rear` wheel centres, the `frame`'s origin, and whether the main front
    /// wheel is the higher one.
    static int GetBikeFullTiltAngle(const Vec3& front, const Vec3& rear, const Vec3& frame, bool noseUp);
    /// Degrees; 0..360 becomes -180..180.
    static float wrapangle(float angle);
    /// Whether the tutorial's last step is done; true where there is no tutorial.
    bool TutorialFinished() const;

    WheelFrictionSettings wheelFrictionSettings;
    AirTimeSettings airTimeSettings;
    Curve steerAngle;     ///< degrees by speed
    Curve leanCurve;      ///< degrees by lean input
    float axisAngle = 0;  ///< degrees that the fork tips at full steer
    Vec3 centerOfMassOffset{0};
    bool groundConformity = false;  ///< the present roll counts as upright
    LayerMask layerGround{7};
    float wheeliePower = 150;
    float forceMultiplier = 1.5f;  ///< the crash launch, in N s for each m/s
    float maxForce = 300;
    float minTorque = 5, maxTorque = 15;  ///< the crash spin, N m s
    bool ai = false;                      ///< a bot: no camera, neon light, flips, earnings or HUD
    Handle<Object> neonLight;
    Asset<Material> neonLightMaterial;
    Handle<KelvoScripts::BicycleCamera> cam;
    Handle<Object> camObj;
    Handle<Object> target;  ///< what the camera follows
    Handle<Object> camPar;  ///< where it sits in first person

    int mode = 0;  ///< of the camera: 0 and 1 follow, 2 is first person
    Handle<RigidBody> rb, fWheelRb, rWheelRb;
    float currentSpeed = 0;  ///< m/s
    int angle = 0;           ///< see GetBikeFullTiltAngle
    bool isReversing = false;
    bool isAirborne = false;
    bool stuntMode = false;  ///< in the air and free to spin
    bool countingMoney = false;
    float turnLeanAmount = 0;    ///< degrees; negative to the right
    float xQuat = 0, zQuat = 1;  ///< the sine and cosine of the heading
    float currentTopSpeed = 0;
    float pickUpSpeed = 0;
    float groundZ = 0;
    Vec3 lastVelocity{0}, deceleration{0}, lastDeceleration{0};  ///< of the front wheel

protected:
    static constexpr Constraints pitchOnly{.rotation = {false, true, true}};
    static constexpr float flightHeight = 3;  ///< metres of the ground ray

    float Heading() const { return GetObject().EulerAngles().y; }
    /// Degrees from level, up or down.
    float PitchMagnitude() const;
    /// Too flat to count as a wheelie.
    bool IsLevel() const { return PitchMagnitude() <= 10; }
    void StandUpright();
    /// Along the frame's forward axis, at its centre of mass.
    void Push(float newtons);
    /// Radians a second squared; positive lowers the nose.
    void Pitch(float acceleration);
    /// Degrees beyond which a learner's wheelie is pushed back down.
    float LearnerPitchLimit() const { return currentSpeed > 10 ? 70 : 40; }
    void CurbLearner();

    /// The keys steer only while no on-screen controls do.
    void ReadKeyboard(float steerSensitivity, float steerGravity);
    float CustomInput(std::string_view name, float& axis, float sensitivity, float gravity, bool isRaw);

    /// Where the front wheel should point. A slight steer, as from tilting, goes by `gentleAngle`, not `steerAngle`.
    float SteeredHeading(float gentleAngle) const;
    void SteerWheelie();
    void TurnWheel(Object& wheel, float heading);
    void PoseFrontWheel(Object& visual, const Object& rearWheel, float steerDegrees);
    void CoastToStop();
    void Grip();
    void GripSideways(RigidBody& wheel, const Vec2& friction);
    void TrackFrontWheel();

    void Balance();
    float GroundConformity(bool toggle);
    float CalculateSpeedAdjustedTorque(float error, float speed) const;
    void ApplyAdvancedDamping(bool strongDamping);

    /// Casts the ground ray, from 1 m above the frame, and sets `isAirborne` by it. Its length, if it hit.
    std::optional<float> TestAirTime();
    /// Arms the earnings, and lets the throttle and the brake spin the bike.
    void DoAirStunt();
    void CountFlips();
    /// Tells the tutorial, the money and the HUD how the ride goes.
    void ReportRide(int gear);

private:
    void AimCamera();

    FlipCounter flips;
};

}  // namespace brakvel
