#pragma once

#include "game/riders/RiderIkHandler.h"

namespace brakvel::KelvoScripts {

class BicycleController;
class CyclistAnimController;

/// How the cyclist's body gives way to bumps and shocks.
struct BodyDampingProperties {
    void Describe(Fields& fields);

    bool useBodyDamping = false;
    float chestDampAmount = 0, hipDampAmount = 0;  ///< metres of movement for a metre that the bike drops in a frame
    float chestDampTime = 0, hipDampTime = 0;      ///< how fast they follow, a second
    float chestCurveIn = 0;                        ///< degrees for the same
    float impactIntensity = 0;
    float impactDamping = 0;  ///< the shock's smoothing time, seconds
};

/// Moves the cyclist's body by the state of the bicycle: pedalling, lean, pitch, bumps, shocks and bunny hops.
class ProceduralIKHandler : public RiderIkHandler {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    // Oscillations are millimetres for each degree of the bike's sway.
    float hipVerticalOscillation = 0, hipHorizontalCounterRotation = 0, hipMovementAggression = 0;
    float chestVerticalOscillation = 0, chestHorizontalCounterRotation = 0, chestMovementAggression = 0;
    float centered = 0;  ///< how far the body stays above the wheels when the frame rolls
    BodyDampingProperties bodyDampingProperties;

    Handle<BicycleController> bicycleController;
    Handle<CyclistAnimController> cyclistAnimController;
    float hVOsc = 0, hHCOsc = 0, cVOsc = 0, cHCOsc = 0;  ///< millimetres, up and sideways, of the hips and the chest
    float initialHipVerticalOscillation = 0;
    float perlinNoise = 0, animatedNoise = 0;  ///< where the noise is going, and where it is
    float snapTime = 0, randomTime = 0;        ///< seconds since its last change, and from that to the next
    int returnToOrg = 0;
    /// Heights of the fork and of the rear chainring; their drop in a frame, and the drop smoothed.
    float yCurrentPosChest = 0, yLastPosChest = 0, yDampChestCurrent = 0, yDampChest = 0;
    float yCurrentPosHip = 0, yLastPosHip = 0, yDampHipCurrent = 0, yDampHip = 0;
    float xCycleAngle = 0, turnAngleZ = 0;                     ///< the frame's pitch and roll
    float distanceToAlignmentX = 0, distanceToAlignmentZ = 0;  ///< metres that the body shifts for them
    float bunnyHopCounterWeight = 0, delayBunnyHopCounterWeight = 0;
    float stuntModeRotation = 0;  ///< from 1 up, the torso keeps its pose
    Vec3 stuntModeHead{0};
    Quat initialLeftFootRot = noRotation, initialRightFootRot = noRotation;

private:
    void Fidget();
    void AbsorbBumps();
    void AlignWithFrame(const Vec3& frameAngles);
    void PlaceChest(const Vec3& frameAngles);
    void PlaceHips(const Vec3& frameAngles);
    void PlaceHead();
    void RockFoot(Object& target, const Quat& rest) const;
    void FollowBunnyHop();

    /// The pedalling stroke, sideways in x and up in y, in degrees of the bike's sway.
    Vec2 Stroke() const;
    /// What the hips and the chest both move by: their alignment with the frame, and the rebound of a hop.
    Vec3 BodyShift() const;
    /// Degrees by which the noise turns the torso.
    float FidgetYaw() const;
    Vec3 Shock() const { return bodyDampingProperties.impactIntensity * impactDirection; }
};

}  // namespace brakvel::KelvoScripts
