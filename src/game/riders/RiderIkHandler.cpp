/*
 * Looks up the constraints and targets of a rider's rig and turns the bike's state into values for
 * posing the body. FindTargets has to come first, since WeighTorso writes to the constraints that
 * it stores. FollowImpact and FollowWheelie carry their results from one call to the next and
 * advance by the frame's time, so a second call in the same frame would advance them twice.
 */
#include "game/riders/RiderIkHandler.h"

#include "engine/animation/MultiAimConstraint.h"
#include "engine/animation/MultiParentConstraint.h"
#include "engine/animation/TwoBoneConstraint.h"
#include "game/riders/RiderAnimController.h"
#include "game/riding/BikeController.h"

namespace brakvel {
namespace {

constexpr float strongWheelieShare = 2.f / 3;

template <class Constraint>
Constraint& ConstraintOn(const Object* holder) {
    // A missing object and an object without the constraint end in the same error, so a badly
    // built rig fails at set-up and not in the middle of a ride.
    auto* constraint = holder ? holder->Get<Constraint>() : nullptr;
    if (!constraint) throw ContentError("a rider's rig lacks a " + std::string(TypeOf<Constraint>().name));
    return *constraint;
}

}  // namespace

void NoiseProperties::Describe(Fields& fields) {
    FIELD(useNoise);
    FIELD(noiseRange);
    FIELD_IN(speedScale, 0.01, 100);
}

void RiderIkHandler::Describe(Fields& fields) {
    FIELD(chestIKRange);
    FIELD(hipIKRange);
    FIELD(headIKRange);
    FIELD(noiseProperties);
    REQUIRED(standardWheeliePower);
    STATE(hipIKTarget);
    STATE(chestIKTarget);
    STATE(headIKTarget);
    STATE(leftFootIKTarget);
    STATE(rightFootIKTarget);
    STATE(chestRange);
    STATE(hipRange);
    STATE(headRange);
    STATE(hipOffset);
    STATE(chestOffset);
    STATE(headOffset);
    STATE(initialChestRotationX);
    STATE(initialHipRotationX);
    STATE(turnAngleX);
    STATE(stuntModeBody);
    STATE(impact);
    STATE(velocity);
    STATE(impactDirection);
    STATE(wheelieFactor);
}

Object& RiderIkHandler::TargetOf(const Object* holder) { return *ConstraintOn<TwoBoneConstraint>(holder).target; }

void RiderIkHandler::FindTargets(const RiderAnimController& rider, const Object* rightFootIK) {
    auto& hip = ConstraintOn<MultiParentConstraint>(rider.hipIK.Get());
    auto& chest = ConstraintOn<TwoBoneConstraint>(rider.chestIK.Get());
    auto& head = ConstraintOn<MultiAimConstraint>(rider.headIK.Get());
    hipRange = hip;
    chestRange = chest;
    headRange = head;

    // Hip and head are steered by their first source, so those source lists must not be empty.
    hipIKTarget = hip.sources.front().object;
    chestIKTarget = chest.target;
    headIKTarget = head.sources.front().object;
    leftFootIKTarget = TargetOf(rider.leftFootIK.Get());
    rightFootIKTarget = TargetOf(rightFootIK);

    // Taken once, before any posing, to serve as the rest values; calling this again later would
    // record a moved pose as rest.
    hipOffset = hipIKTarget->LocalPosition();
    chestOffset = chestIKTarget->LocalPosition();
    headOffset = headIKTarget->LocalPosition();
    initialHipRotationX = hipIKTarget->EulerAngles().x;
    initialChestRotationX = chestIKTarget->EulerAngles().x;
}

void RiderIkHandler::WeighTorso(const BikeController& bike) {
    // The speed itself serves as the weight, held within the range: with a range of 0.2 to 0.8, a
    // pickUpSpeed of 0 gives 0.2, 0.5 gives 0.5 and 3 gives 0.8. The head's weight is not touched
    // here.
    chestRange->weight = Clamp(bike.pickUpSpeed, chestIKRange.x, chestIKRange.y);
    hipRange->weight = Clamp(bike.pickUpSpeed, hipIKRange.x, hipIKRange.y);
}

void RiderIkHandler::FollowImpact(const BikeController& bike, float smoothTime) {
    // A deceleration of 20 aims at a shock of 2 the opposite way. SmoothDamp keeps its rate in
    // velocity between calls, so nothing else should write to that field.
    impact = SmoothDamp(impact, -0.1f * bike.deceleration, velocity, smoothTime, DeltaTime());
    impactDirection = GetObject().DirectionToLocal(impact);
}

void RiderIkHandler::FollowWheelie(const BikeController& bike) {
    // Whichever way a bike applies its power, only its size tells a strong wheelie.
    const bool heaving = bike.wheelieInput && std::abs(bike.wheeliePower) > strongWheelieShare * standardWheeliePower;
    // Rises by 2 a second and falls by 1, so the body heaves back fully in half a second and takes
    // a full second to return.
    wheelieFactor = Clamp01(wheelieFactor + (heaving ? 2 : -1) * DeltaTime());
}

void RiderIkHandler::Turn(Object& target, const Vec3& worldAngles, float held) {
    // With held at 0 the target takes the given angles at once, at 0.9 it goes a tenth of the way
    // in each call, and at 1 it does not move.
    target.SetRotation(Lerp(Euler(worldAngles), target.Rotation(), held));
}

}  // namespace brakvel
