/*
 * Poses the cyclist by writing the IK targets of the chest, hips, head and feet each frame.
 * OnFrame first eases the shared state (noise, bumps, alignment with the frame), then the Place
 * methods add it to stored offsets, and at the end it updates the hip oscillation and the hop's
 * counterweight, which the next frame's pose reads. Since the targets are set from those offsets
 * and not moved from where they are, errors don't build up from frame to frame.
 */
#include "game/bicycle/ProceduralIKHandler.h"

#include "engine/animation/RigConstraint.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/CyclistAnimController.h"

namespace brakvel::KelvoScripts {
namespace {

constexpr float greatestDrop = 0.005f;  ///< metres a frame that the body reacts to
constexpr float millimetre = 0.001f;

// The limit applies to the smoothed value, so one big jump leaves little behind: from 0, a drop of
// 0.02 at a share of 0.5 gives 0.01, held to 0.005.
float SmoothedDrop(float smoothed, float drop, float share) {
    return Clamp(Lerp(smoothed, drop, share), -greatestDrop, greatestDrop);
}

}  // namespace

BRAKVEL_COMPONENT(ProceduralIKHandler);

void BodyDampingProperties::Describe(Fields& fields) {
    FIELD(useBodyDamping);
    FIELD(chestDampAmount);
    FIELD(chestDampTime);
    FIELD(hipDampAmount);
    FIELD(hipDampTime);
    FIELD(chestCurveIn);
    FIELD(impactIntensity);
    FIELD(impactDamping);
}

void ProceduralIKHandler::Describe(Fields& fields) {
    RiderIkHandler::Describe(fields);
    FIELD(hipVerticalOscillation);
    FIELD(hipHorizontalCounterRotation);
    FIELD(hipMovementAggression);
    FIELD(chestVerticalOscillation);
    FIELD(chestHorizontalCounterRotation);
    FIELD(chestMovementAggression);
    FIELD(centered);
    FIELD(bodyDampingProperties);
    STATE(bicycleController);
    STATE(cyclistAnimController);
    STATE(hVOsc);
    STATE(hHCOsc);
    STATE(cVOsc);
    STATE(cHCOsc);
    STATE(initialHipVerticalOscillation);
    STATE(perlinNoise);
    STATE(animatedNoise);
    STATE(snapTime);
    STATE(randomTime);
    STATE(returnToOrg);
    STATE(yCurrentPosChest);
    STATE(yLastPosChest);
    STATE(yDampChestCurrent);
    STATE(yDampChest);
    STATE(yCurrentPosHip);
    STATE(yLastPosHip);
    STATE(yDampHipCurrent);
    STATE(yDampHip);
    STATE(xCycleAngle);
    STATE(turnAngleZ);
    STATE(distanceToAlignmentX);
    STATE(distanceToAlignmentZ);
    STATE(bunnyHopCounterWeight);
    STATE(delayBunnyHopCounterWeight);
    STATE(stuntModeRotation);
    STATE(stuntModeHead);
    STATE(initialLeftFootRot);
    STATE(initialRightFootRot);
}

void ProceduralIKHandler::OnStart() {
    bicycleController = GetObject().GetInParents<BicycleController>();
    cyclistAnimController = GetObject().Get<CyclistAnimController>();
    // Must come before the foot rotations are read below, as it sets up the targets.
    FindTargets(*cyclistAnimController, cyclistAnimController->rightFootIK.Get());
    // Kept apart because OnFrame overwrites hipVerticalOscillation and derives it from this value
    // each time.
    initialHipVerticalOscillation = hipVerticalOscillation;
    initialLeftFootRot = leftFootIKTarget->LocalRotation();
    initialRightFootRot = rightFootIKTarget->LocalRotation();
}

void ProceduralIKHandler::OnFrame() {
    // In a reverse wheelie in the air the targets are left as they were last written.
    if (!bicycleController || (bicycleController->isAirborne && bicycleController->reverseWheelie)) return;
    const Vec3 frameAngles = bicycleController->GetObject().EulerAngles();

    WeighTorso(*bicycleController);
    headRange->weight = Clamp(cyclistAnimController->speed, headIKRange.x, headIKRange.y);
    if (noiseProperties.useNoise) Fidget();
    if (bodyDampingProperties.useBodyDamping) AbsorbBumps();
    AlignWithFrame(frameAngles);
    PlaceChest(frameAngles);
    PlaceHips(frameAngles);
    PlaceHead();
    RockFoot(*leftFootIKTarget, initialLeftFootRot);
    RockFoot(*rightFootIKTarget, initialRightFootRot);

    // Uphill the hips work harder.
    xCycleAngle = turnAngleX;
    // Pitch is negative uphill. With an initial value of 10, a pitch of -3 gives 13, -8 stops at
    // the cap of 15, and downhill stays at 10.
    hipVerticalOscillation = Clamp(initialHipVerticalOscillation - xCycleAngle, initialHipVerticalOscillation,
                                   1.5f * initialHipVerticalOscillation);
    FollowBunnyHop();
}

void ProceduralIKHandler::Fidget() {
    // The pose glides every frame, while the goal it glides to changes only when snapTime has
    // passed randomTime.
    animatedNoise = Lerp(animatedNoise, perlinNoise, 5 * DeltaTime());
    snapTime += DeltaTime();
    if (snapTime <= randomTime) return;

    // A speedScale of 2 puts the next change 0.5 to 1.1 seconds away.
    randomTime = GetRandom().Range(1 / noiseProperties.speedScale, 1.1f);
    const float noise = PerlinNoise(static_cast<float>(GetTime().now) * 10, 0);
    // Odd turns pick a new offset and even ones return to 0, so the body comes to rest between
    // fidgets. Taking off 0.5 centres the noise: 0.75 at a range of 0.4 gives 0.1.
    perlinNoise = returnToOrg % 2 == 1 ? noiseProperties.noiseRange * (noise - 0.5f) : 0;
    ++returnToOrg;
    snapTime = 0;
}

void ProceduralIKHandler::AbsorbBumps() {
    const CycleGeometry& parts = bicycleController->cycleGeometry;
    // Without a fork the height stays the same, so the drop reads 0.
    if (parts.lowerFork) yCurrentPosChest = parts.lowerFork->Position().y;
    // The exchange stores the new height and yields the old one: going from 1.20 to 1.17 gives a
    // drop of 0.03, positive downwards. In the first frame the old height is still 0, and the
    // clamp in SmoothedDrop absorbs that jump.
    yDampChestCurrent = std::exchange(yLastPosChest, yCurrentPosChest) - yCurrentPosChest;
    yDampChest = SmoothedDrop(yDampChest, yDampChestCurrent, DeltaTime() * bodyDampingProperties.chestDampTime);

    if (parts.rGear) yCurrentPosHip = parts.rGear->Position().y;
    yDampHipCurrent = std::exchange(yLastPosHip, yCurrentPosHip) - yCurrentPosHip;
    yDampHip = SmoothedDrop(yDampHip, yDampHipCurrent, DeltaTime() * bodyDampingProperties.hipDampTime);

    FollowImpact(*bicycleController, bodyDampingProperties.impactDamping);
}

void ProceduralIKHandler::AlignWithFrame(const Vec3& frameAngles) {
    turnAngleZ = WrapAngle(frameAngles.z);
    turnAngleX = WrapAngle(frameAngles.x);
    // The tangent has no bound on a bike that lies on its side; the body has.
    distanceToAlignmentZ = Clamp(std::tan(Radians(turnAngleZ)), -2, 2) * 1.2f;
    distanceToAlignmentX = Clamp(std::tan(Radians(turnAngleX)) * 0.1f, -1, 1);

    const bool airborne = bicycleController->isAirborne;
    // In the air the body stops following the frame and the torso comes to keep its pose. The goal
    // of 1.5 lies past the 1 where that is complete, so easing from 0 gets there in about 0.2
    // seconds instead of only approaching it.
    stuntModeBody = Lerp(stuntModeBody, airborne ? 0 : 1, 5 * DeltaTime());
    stuntModeRotation = Lerp(stuntModeRotation, airborne ? 1.5f : 0, 5 * DeltaTime());
}

Vec2 ProceduralIKHandler::Stroke() const {
    const float crank = Radians(bicycleController->crankSpeed);
    // The body sways sideways once for each turn of the crank but bobs twice, once for each leg:
    // at 90 degrees x is 0 and y is at its negative peak.
    return bicycleController->oscillationAmount * Vec2{std::cos(crank), std::cos(2 * crank)};
}

Vec3 ProceduralIKHandler::BodyShift() const {
    // Only the alignment fades in the air through stuntModeBody; the lift from a hop, up to 0.2 m,
    // does not. A centered of 0 turns the sideways part off.
    return {distanceToAlignmentZ * centered * stuntModeBody, 0.2f * bunnyHopCounterWeight,
            distanceToAlignmentX * stuntModeBody};
}

// Weaker with speed: noise of 0.01 turns 4.5 degrees at a pickUpSpeed of 0 and 1.5 degrees at 1.
float ProceduralIKHandler::FidgetYaw() const { return 300 * animatedNoise * (1.5f - bicycleController->pickUpSpeed); }

void ProceduralIKHandler::PlaceChest(const Vec3& frameAngles) {
    const BicycleController& bike = *bicycleController;
    cHCOsc = Stroke().x * chestHorizontalCounterRotation;
    cVOsc = Stroke().y * chestVerticalOscillation;
    const float bump = yDampChest * bodyDampingProperties.chestDampAmount;
    // The chest moves along z only when the bump is negative, as when the bike rises: -0.03 lowers
    // it 3 cm and pushes it 3 cm along z, while +0.03 only raises it.
    const Vec3 give{0, bump - 0.01f * bike.bunnyHopAmount, Clamp01(-bump)};
    chestIKTarget->SetLocalPosition(chestOffset + BodyShift() - millimetre * Vec3{cHCOsc, cVOsc, 0} + give +
                                    0.05f * Shock());

    // A full counterweight takes 15 degrees off the curl, which tips the chest back after the hop.
    const float curl =
        bike.bunnyHopAmount - yDampChest * bodyDampingProperties.chestCurveIn - 15 * bunnyHopCounterWeight;
    const float turn = FidgetYaw() - 0.1f * bike.cycleOscillation * chestMovementAggression;
    Turn(*chestIKTarget,
         {frameAngles.x + initialChestRotationX + curl, frameAngles.y + turn,
          bike.turnLeanAmount - bike.cycleOscillation},
         stuntModeRotation);
}

void ProceduralIKHandler::PlaceHips(const Vec3& frameAngles) {
    const BicycleController& bike = *bicycleController;
    hHCOsc = Stroke().x * hipHorizontalCounterRotation;
    hVOsc = Stroke().y * hipVerticalOscillation;
    const float hop = bike.bunnyHopAmount;
    const Vec3 give{0, yDampHip * bodyDampingProperties.hipDampAmount - 0.1f * hop, -0.05f * hop};
    hipIKTarget->SetLocalPosition(hipOffset + BodyShift() - millimetre * Vec3{hHCOsc, hVOsc, 0} + give +
                                  0.1f * Shock());

    // The hips roll with the sway and the chest against it. They also take FidgetYaw with the
    // opposite sign, so noise twists the torso instead of turning it whole.
    const float sway = 0.1f * bike.cycleOscillation * hipMovementAggression;
    Turn(*hipIKTarget,
         {frameAngles.x + initialHipRotationX - hop, frameAngles.y - FidgetYaw() - hop, bike.turnLeanAmount + sway},
         stuntModeRotation);
}

void ProceduralIKHandler::PlaceHead() {
    const BicycleController& bike = *bicycleController;
    if (bike.isAirborne && bike.airTimeSettings.freestyle)
        stuntModeHead = GetObject().DirectionToLocal(bike.rb->Velocity());
    else
        stuntModeHead = Lerp(stuntModeHead, Vec3{0}, 10 * DeltaTime());
    FollowWheelie(bike);

    const Vec3 fidget = animatedNoise * Vec3{bike.pickUpSpeed, 1, 3};
    // The target's height falls with speed, from 1 at a pickUpSpeed of 0 to -0.5 at 1.
    const Vec3 gaze{stuntModeHead.x + 1.5f * bike.customLeanAxis,
                    1 - 1.5f * bike.pickUpSpeed - 0.5f * bike.bunnyHopAmount + 1.5f * bunnyHopCounterWeight,
                    stuntModeHead.z - 3 * wheelieFactor};
    headIKTarget->SetLocalPosition(headOffset + fidget + gaze + 0.5f * Shock());
}

void ProceduralIKHandler::RockFoot(Object& target, const Quat& rest) const {
    // Starts from the rest rotation each time, so the sway is not added up over frames.
    target.SetLocalRotation(Euler(EulerAngles(rest) - Vec3{bicycleController->cycleOscillation, 0, 0}));
}

void ProceduralIKHandler::FollowBunnyHop() {
    const bool released = bicycleController->bunnyHopInputState == -1 && !bicycleController->isAirborne;
    // A release sets this to 1 and it runs out in 1/7 of a second. Meanwhile the counterweight
    // rises at 7 a second, just enough to reach 1, and then sinks over about 0.8 seconds.
    delayBunnyHopCounterWeight = released ? 1 : Clamp01(delayBunnyHopCounterWeight - 7 * DeltaTime());
    const float rate = delayBunnyHopCounterWeight > 0 ? 7 : -1.2f;
    bunnyHopCounterWeight = Clamp01(bunnyHopCounterWeight + rate * DeltaTime());
}

}  // namespace brakvel::KelvoScripts
