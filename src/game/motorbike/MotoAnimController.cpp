/*
 * Moves the seated rider's animator with the bike and shows or hides the rider's model by the
 * bike's status. The controller and status are looked up at creation if left empty, and later
 * calls work through them. In each frame the clips are followed first, then the animator gets the
 * bike's forward speed and whether it is airborne.
 */
#include "game/motorbike/MotoAnimController.h"

#include "engine/animation/Animator.h"
#include "game/motorbike/MotoStatus.h"

namespace brakvel::DunraScripts {
namespace {

constexpr int steepestAnimatedTilt = 80;  ///< degrees; beyond it the rider holds the last pose
constexpr float footBlendsPerSecond = 3;

}  // namespace

BRAKVEL_COMPONENT(MotoAnimController);

void MotoAnimController::Describe(Fields& fields) {
    RiderAnimController::Describe(fields);
    FIELD(motoController);
    FIELD(motoStatus);
    REQUIRED(characterGeometry);
    FIELD(skill3TargetHip);
    FIELD(skill4TargetChest);
    OPERATION(OnReset);
}

void MotoAnimController::OnCreate() {
    if (!motoController) motoController = GetObject().GetInParents<MotoController>();
    if (!motoStatus) motoStatus = GetObject().GetInParents<MotoStatus>();
}

void MotoAnimController::OnEnable() {
    if (motoStatus) {
        // The seated model and the external character are shown in turn, so only one of them is
        // active at a time.
        characterGeometry->SetActive(motoStatus->onBike);
        if (externalCharacter) externalCharacter->SetActive(!motoStatus->onBike);
    }
    anim = GetObject().Get<Animator>();
    SetConstraintWeight(leftFootIK, 0);
    if (motoController) motoController->camPar = camPar;
}

void MotoAnimController::OnFrame() {
    if (!motoController) return;
    HandleClipTransitions();
    CountDownWait();
    // The clips and the wait above go on while the controller is disabled; feeding the animator
    // needs its rigid body.
    if (!motoController->IsEnabled() || !motoController->rb) return;

    FeedAnimator(Dot(motoController->rb->Velocity(), motoController->GetObject().Forward()),
                 motoController->isAirborne);
    anim->SetEnabled(motoController->angle <= steepestAnimatedTilt);
}

void MotoAnimController::OnReset() {
    characterGeometry->SetActive(true);
    // Without this the next frame would hide the model again.
    if (motoStatus) motoStatus->dislodged = false;
}

// A full blend takes a third of a second at any frame rate: a frame of 0.02 s moves it by 0.06.
float MotoAnimController::FootBlendStep() const { return footBlendsPerSecond * DeltaTime(); }

void MotoAnimController::HandleClipTransitions() {
    // A bot's rider is hidden too, or it would sit on beside its own ragdoll.
    if (motoStatus && motoStatus->dislodged) return characterGeometry->SetActive(false);
    if (motoController->ai || motoController->isAirborne || (motoStatus && !motoStatus->onBike)) return;
    FollowClips({"MotoIdle", "MotoIdleToStart", "MotoReverse"});
}

}  // namespace brakvel::DunraScripts
