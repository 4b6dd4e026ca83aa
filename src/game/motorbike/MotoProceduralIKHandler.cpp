/*
 * Moves the IK targets of the player's rider to match what the bike does. The start stores the
 * feet's and right hand's rest poses, and each frame works out its offsets from them, so they do
 * not pile up. The frame first updates the shared pitch, flight and impact values, then places the
 * torso from them or from a skill's own targets. The feet and the throttle hand follow the bike in
 * either case.
 */
#include "game/motorbike/MotoProceduralIKHandler.h"

#include "game/motorbike/MotoAnimController.h"
#include "game/motorbike/MotoStatus.h"

namespace brakvel::DunraScripts {
namespace {

constexpr float impactSmoothTime = 0.25f;  ///< seconds
constexpr float footOutLean = 20;          ///< degrees from which the inner foot leaves its peg

// An unset source leaves the target where it is.
void Copy(const Handle<Object>& from, Object& to) {
    if (from) to.Place(from->Position(), from->Rotation());
}

}  // namespace

BRAKVEL_COMPONENT(MotoProceduralIKHandler);

void MotoProceduralIKHandler::Describe(Fields& fields) {
    RiderIkHandler::Describe(fields);
    STATE(motoController);
    STATE(motoStatus);
    STATE(motoAnimController);
    STATE(rightHandIKTarget);
    STATE(leftFootInitialPos);
    STATE(rightFootInitialPos);
    STATE(rightHandInitialPos);
    STATE(leftFootInitialRot);
    STATE(rightFootInitialRot);
    STATE(rightHandInitialRot);
    STATE(smoothGearRatio);
}

void MotoProceduralIKHandler::OnStart() {
    motoController = GetObject().GetInParents<MotoController>();
    motoStatus = GetObject().GetInParents<MotoStatus>();
    motoAnimController = GetObject().Get<MotoAnimController>();
    // The targets must be found before their rest poses are read below.
    FindTargets(*motoAnimController, GetObject().FindChild("Rig 1/RightFootIK"));
    rightHandIKTarget = TargetOf(GetObject().FindChild("Rig 1/RightHandIK"));

    leftFootInitialPos = leftFootIKTarget->LocalPosition();
    leftFootInitialRot = leftFootIKTarget->LocalRotation();
    rightFootInitialPos = rightFootIKTarget->LocalPosition();
    rightFootInitialRot = rightFootIKTarget->LocalRotation();
    rightHandInitialPos = rightHandIKTarget->LocalPosition();
    rightHandInitialRot = rightHandIKTarget->LocalRotation();
}

void MotoProceduralIKHandler::OnFrame() {
    if (!motoController || !motoStatus || motoController->ai || motoStatus->dislodged) return;
    const MotoController& bike = *motoController;
    WeighTorso(bike);
    turnAngleX = WrapAngle(bike.GetObject().EulerAngles().x);
    // Eases towards 1 in the air and 0 on the ground; a frame of 0.02 s closes a fifth of the gap.
    stuntModeBody = Lerp(stuntModeBody, bike.isAirborne ? 1 : 0, 10 * DeltaTime());
    FollowImpact(bike, impactSmoothTime);
    PlaceTorso();
    FollowWheelie(bike);
    PlaceFoot(*leftFootIKTarget, -1, leftFootInitialPos, leftFootInitialRot);
    PlaceFoot(*rightFootIKTarget, 1, rightFootInitialPos, rightFootInitialRot);
    RollThrottle();
}

void MotoProceduralIKHandler::PlaceTorso() {
    const MotoAnimController& rider = *motoAnimController;
    // Skill 3 moves only the hip and goes first if several are on. Skills 4 and 6 share one pair
    // of targets.
    if (rider.skill3) {
        Copy(rider.skill3TargetHip, *hipIKTarget);
    } else if (rider.skill4 || rider.skill6) {
        Copy(rider.skill4TargetHip, *hipIKTarget);
        Copy(rider.skill4TargetChest, *chestIKTarget);
    } else {
        FollowBike();
    }
}

void MotoProceduralIKHandler::FollowBike() {
    const float lean = motoController->customLeanAxis;
    const float yaw = motoController->GetObject().EulerAngles().y;
    const Vec3 shock = 0.1f * impactDirection;

    // Hip and chest shift to opposite sides: a lean of 1 moves the hip by 0.1 and the chest by
    // -0.1.
    hipIKTarget->SetLocalPosition(hipOffset + Vec3{0.1f * lean, 0, 0} + shock);
    Turn(*hipIKTarget, {initialHipRotationX + turnAngleX, yaw, 0.5f * lean}, stuntModeBody);
    chestIKTarget->SetLocalPosition(chestOffset + Vec3{-0.1f * lean, wheelieFactor, 0} + shock);
    Turn(*chestIKTarget, {initialChestRotationX + turnAngleX, yaw - 0.5f * lean, 0.5f * lean}, stuntModeBody);
}

void MotoProceduralIKHandler::PlaceFoot(Object& target, float side, const Vec3& restPosition,
                                        const Quat& restRotation) {
    const MotoController& bike = *motoController;
    const float leanToThisSide = -side * bike.turnLeanAmount;
    if (leanToThisSide > footOutLean && !bike.isAirborne) {
        // At a lean of 22 degrees and no throttle this is 2 × 1 × 0.5 = 1, fully out. Full
        // throttle makes the middle factor 0 and keeps the foot at rest; full brake makes it 2, so
        // 21 degrees are enough.
        const float out = Clamp01((leanToThisSide - footOutLean) * std::abs(bike.customAccelerationAxis - 1) * 0.5f);
        target.SetLocalPosition(restPosition + out * (Vec3{0.3f * side, 0, 0.3f} + 0.1f * impactDirection));
        target.SetLocalRotation(Lerp(restRotation, Euler(-113, 117 * side, -289 * side), out));
    } else {
        // Starts from the present pose, not the rest pose, so a foot that was out glides back
        // instead of jumping.
        const float back = 10 * DeltaTime();
        target.SetLocalPosition(Lerp(target.LocalPosition(), restPosition, back));
        target.SetLocalRotation(Lerp(target.LocalRotation(), restRotation, back));
    }
}

void MotoProceduralIKHandler::RollThrottle() {
    // The ratio drops as the bike shifts up, so the hand rolls back at each higher gear; the
    // easing turns that drop into a movement.
    smoothGearRatio = Lerp(smoothGearRatio, motoController->engineSettings.gearRatio, 5 * DeltaTime());
    const float open = Clamp01(smoothGearRatio);
    rightHandIKTarget->SetLocalPosition(rightHandInitialPos - Vec3{0, 0.075f * open, 0});
    rightHandIKTarget->SetLocalRotation(Lerp(rightHandInitialRot, Euler(74.7f, 34.7f, 19.5f), open));
}

}  // namespace brakvel::DunraScripts
