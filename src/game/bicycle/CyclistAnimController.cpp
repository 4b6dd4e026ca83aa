/*
 * Each frame feeds the animator the forward speed, then takes one of two paths: clip and IK
 * transitions in normal riding, or the crashed state until R is pressed. Return flips onBike,
 * which the status component holds, and starts AdjustRigWeight, a routine that blends the rig over
 * about a second. The same routine swaps the riding and standing models, so cyclist and
 * externalCharacter take turns at being shown.
 */
#include "game/bicycle/CyclistAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/input/Input.h"
#include "game/bicycle/BicycleStatus.h"

namespace brakvel::KelvoScripts {
namespace {

constexpr float fastestDismount = 0.1f;  ///< m/s
constexpr float modelSwapDelay = 0.2f;   ///< seconds
constexpr float standingTurn = 80;       ///< degrees from the bike's heading
constexpr int firstPersonMode = 2;

}  // namespace

BRAKVEL_COMPONENT(CyclistAnimController);

void CyclistAnimController::Describe(Fields& fields) {
    RiderAnimController::Describe(fields);
    FIELD(bicycleController);
    FIELD(bicycleStatus);
    REQUIRED(rightFootIK);
    REQUIRED(rig);
    FIELD(cyclist);
    STATE(prevLocalPosX);
}

void CyclistAnimController::OnCreate() {
    if (!bicycleController) bicycleController = GetObject().GetInParents<BicycleController>();
    if (!bicycleStatus) bicycleStatus = GetObject().GetInParents<BicycleStatus>();
}

void CyclistAnimController::OnEnable() {
    if (bicycleStatus && cyclist) cyclist->SetActive(bicycleStatus->onBike);
    if (bicycleStatus && externalCharacter) externalCharacter->SetActive(!bicycleStatus->onBike);
    anim = GetObject().Get<Animator>();
    for (const Handle<Object>& holder : {leftFootIK, chestIK, hipIK, headIK}) SetConstraintWeight(holder, 0);
}

void CyclistAnimController::OnFrame() {
    if (!bicycleController) return;
    HandleCharacterSwitch();
    CountDownWait();
    FeedAnimator(ForwardSpeed(), bicycleController->isAirborne);
    if (bicycleStatus && bicycleStatus->dislodged)
        HandleDislodgedState();
    else
        HandleClipTransitions();
}

void CyclistAnimController::HandleCharacterSwitch() {
    if (!cyclist || !externalCharacter || !bicycleStatus) return;
    // A new switch needs waitTime back at 0, so a second press can't start another blend while the
    // wait from the last one is running.
    if (Use<Input>().KeyPressed("Return") && ForwardSpeed() <= fastestDismount && waitTime == 0) {
        waitTime = maxWaitTime;
        PlaceExternalCharacter();
        bicycleStatus->onBike = !bicycleStatus->onBike;
        bicycleStatus->onBike ? PlayOnBikeAnimation() : PlayOffBikeAnimation();
    }
    // Stored after the switch on purpose: PlaceExternalCharacter has by then moved the standing
    // model, and PlayOnBikeAnimation needs the side where it stood a frame earlier.
    prevLocalPosX = externalCharacter->LocalPosition().x;
}

void CyclistAnimController::PlayOnBikeAnimation() {
    anim->Play(prevLocalPosX < 0 ? "OnBike" : "OnBikeFlipped");
    Start(AdjustRigWeight(false));
}

void CyclistAnimController::PlayOffBikeAnimation() {
    anim->Play("OffBike");
    Start(AdjustRigWeight(true));
}

void CyclistAnimController::HandleDislodgedState() {
    if (!cyclist) return;
    // Repeated every frame of the crash, so the model also goes when the player leaves first
    // person meanwhile.
    HideCyclistUnlessFirstPerson();
    if (!Use<Input>().KeyPressed("R")) return;
    cyclist->SetActive(true);
    bicycleStatus->dislodged = false;
}

void CyclistAnimController::HandleClipTransitions() {
    // Without a status component the rider counts as mounted.
    if (!isAirborne && (!bicycleStatus || bicycleStatus->onBike)) HandleIKTransitions();
}

void CyclistAnimController::HandleIKTransitions() { FollowClips({"Idle", "IdleToStart", "Reverse"}); }

Routine CyclistAnimController::AdjustRigWeight(bool offset) {
    Start(LeftFootIK(true));
    // Getting on swaps the models before the blend, as the riding model plays the clip. Getting
    // off swaps them after it, for the same reason.
    if (!offset) {
        cyclist->SetActive(true);
        externalCharacter->SetActive(false);
    }
    // Progress grows before it is used, so the last weight is computed from 1 or a little more:
    // steps of 0.4 give 0.4, 0.8 and 1.2.
    for (float progress = 0; progress <= 1;) {
        progress += DeltaTime();
        rig->weight = BlendWeight(offset, progress);
        co_await NextFrame();
    }
    if (!offset) co_return;

    co_await Seconds(modelSwapDelay);
    HideCyclistUnlessFirstPerson();
    externalCharacter->SetActive(true);
    PlaceExternalCharacter();
    const Vec3 angles = externalCharacter->EulerAngles();
    // Only the heading follows the bike: at 30 degrees the model faces 110, and its own x and z
    // angles are kept.
    const float heading = bicycleController->GetObject().EulerAngles().y + standingTurn;
    externalCharacter->SetRotation(Euler(angles.x, heading, angles.z));
}

float CyclistAnimController::FootBlendStep() const { return Time::fixedStep; }

float CyclistAnimController::ForwardSpeed() const {
    const Handle<RigidBody>& frame = bicycleController->rb;
    // The projection leaves out sideways sliding and is negative when rolling backwards. Without a
    // body the speed reads 0.
    return frame ? Dot(frame->Velocity(), frame->GetObject().Forward()) : 0;
}

void CyclistAnimController::HideCyclistUnlessFirstPerson() {
    if (bicycleController->mode != firstPersonMode) cyclist->SetActive(false);
}

void CyclistAnimController::PlaceExternalCharacter() {
    // The offset is turned by this object's axes but added to the bike's position: half a metre to
    // the negative x side and 0.1 m ahead.
    const Vec3 beside = GetObject().DirectionToWorld({-0.5f, 0, 0.1f});
    externalCharacter->SetPosition(bicycleController->GetObject().Position() + beside);
}

}  // namespace brakvel::KelvoScripts
