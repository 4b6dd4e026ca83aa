/*
 * Runs two separate things on the rider: stunt poses and the left foot's moves between peg and
 * ground. Skill and UnSkill set the pose flags through HoldOnly, and OnIkPass then pulls hands and
 * feet to that pose's goals with one shared, growing weight. FollowClips compares the animator's
 * present clip with the last one seen and starts a blend routine on certain changes. Derived
 * classes supply the clip names and the pace of the blends.
 */
#include "game/riders/RiderAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

using Rider = RiderAnimController;
// The order is the numbering: pose n stands at place n - 1, and both ActiveSkill and HoldOnly rely
// on it.
constexpr std::array poseFlags{&Rider::skill1, &Rider::skill2, &Rider::skill3,
                               &Rider::skill4, &Rider::skill5, &Rider::skill6};
constexpr int poseCount = poseFlags.size();

}  // namespace

void RiderAnimController::Describe(Fields& fields) {
    REQUIRED(animator);
    REQUIRED(hipIK);
    REQUIRED(chestIK);
    REQUIRED(headIK);
    REQUIRED(leftFootIK);
    REQUIRED(leftFootIdleIK);
    FIELD(externalCharacter);
    FIELD(camPar);
    FIELD(skill1Target);
    FIELD(skill2TargetFoot);
    FIELD(skill2TargetHeel);
    FIELD(skill3TargetFoot);
    FIELD(skill3TargetHeel);
    FIELD(skill4TargetFoot);
    FIELD(skill4TargetHeel);
    FIELD(skill4TargetFoot2);
    FIELD(skill4TargetHeel2);
    FIELD(skill4TargetHip);
    FIELD(skill5Target);
    FIELD(skill6TargetFoot);
    FIELD(skill6TargetHeel);
    FIELD(hipHeight);
    FIELD_IN(ikSmoothSpeed, 0, 1000);
    FIELD(isTest);
    STATE(anim);
    STATE(skill1);
    STATE(skill2);
    STATE(skill3);
    STATE(skill4);
    STATE(skill5);
    STATE(skill6);
    STATE(skill1Weight);
    STATE(speed);
    STATE(isAirborne);
    STATE(waitTime);
    STATE(clipInfoCurrent);
    STATE(clipInfoLast);
    OPERATION(Skill);
    OPERATION(UnSkill);
}

void RiderAnimController::Skill(int skill) {
    // Asking again for the held pose neither scores another combo nor restarts its blend, and a
    // number outside 1..6 changes no pose. The hip target below is set in each of these cases too.
    if (skill >= 1 && skill <= poseCount && skill != ActiveSkill()) {
        if (Money::instance) Money::instance->DoCombo();
        HoldOnly(skill);
    }
    if (!skill4TargetHip) return;
    const Vec3 hip = skill4TargetHip->LocalPosition();
    skill4TargetHip->SetLocalPosition({hip.x, hipHeight, hip.z});
}

void RiderAnimController::UnSkill() {
    // Pose 0 matches no flag, so this clears all six.
    if (!isTest) HoldOnly(0);
}

int RiderAnimController::ActiveSkill() const {
    // If several flags were set from outside, the lowest number counts.
    for (int skill = 1; skill <= poseCount; ++skill)
        if (this->*poseFlags[skill - 1]) return skill;
    return 0;
}

void RiderAnimController::HoldOnly(int skill) {
    // The weight belongs to whichever pose is held, so a change from pose 2 to 4 blends in from 0
    // again. On release OnIkPass returns early, and the goals stop at once without fading.
    skill1Weight = 0;
    for (int pose = 1; pose <= poseCount; ++pose) this->*poseFlags[pose - 1] = pose == skill;
}

void RiderAnimController::OnIkPass() {
    if (ActiveSkill() == 0) return;
    // With the default speed of 5, a pose is fully in after 0.2 seconds.
    skill1Weight = MoveTowards(skill1Weight, 1, DeltaTime() * ikSmoothSpeed);

    // Some goals are shared: pose 5 uses the left hand's goal of pose 1, and pose 6 the left
    // foot's goal of pose 4, so moving one of these changes both poses.
    if (skill1 || skill5) PlaceHand(IkLimb::leftHand, skill1Target);
    if (skill5) PlaceHand(IkLimb::rightHand, skill5Target);
    if (skill2) PlaceFoot(IkLimb::leftFoot, skill2TargetFoot, skill2TargetHeel);
    if (skill3) PlaceFoot(IkLimb::leftFoot, skill3TargetFoot, skill3TargetHeel);
    if (skill4 || skill6) PlaceFoot(IkLimb::leftFoot, skill4TargetFoot, skill4TargetHeel);
    if (skill4) PlaceFoot(IkLimb::rightFoot, skill4TargetFoot2, skill4TargetHeel2);
    if (skill6) PlaceFoot(IkLimb::rightFoot, skill6TargetFoot, skill6TargetHeel);
}

void RiderAnimController::PlaceHand(IkLimb hand, const Handle<Object>& target) {
    // An unset target is allowed: the limb then gets no goal from here.
    if (target) animator->SetGoal(hand, target->Position(), target->Rotation(), skill1Weight);
}

void RiderAnimController::PlaceFoot(IkLimb foot, const Handle<Object>& target, const Handle<Object>& knee) {
    if (target) animator->SetGoal(foot, target->Position(), target->Rotation(), skill1Weight);
    if (knee) animator->SetHint(foot, knee->Position(), skill1Weight);
}

void RiderAnimController::FollowClips(const FootClips& clips) {
    // Blends start only on a change of clip, not on each frame that a clip plays.
    if (anim->CurrentClip() == clipInfoLast) return;
    clipInfoCurrent = anim->CurrentClip();
    const auto went = [&](std::string_view from, std::string_view to) {
        return clipInfoLast == from && clipInfoCurrent == to;
    };
    // From idle to start the foot goes to its peg, and from start to idle back to the ground.
    // Reverse involves only the ground constraint. Any other change of clip starts no blend.
    if (went(clips.idle, clips.start)) Start(LeftFootIK(false));
    if (went(clips.start, clips.idle)) Start(LeftFootIK(true));
    if (went(clips.reverse, clips.idle)) Start(LeftFootIdleIK(false));
    if (went(clips.idle, clips.reverse)) Start(LeftFootIdleIK(true));
    // Must stay last, since the comparisons above need the previous clip.
    clipInfoLast = clipInfoCurrent;
}

Routine RiderAnimController::LeftFootIK(bool offset) {
    // The test comes before the step, so the last pass runs with progress above 1: steps of 0.4
    // give 0.4, 0.8 and 1.2. A step of 0 leaves the blend waiting.
    for (float progress = 0; progress <= 1;) {
        progress += FootBlendStep();
        const float onPeg = BlendWeight(offset, progress);
        SetConstraintWeight(leftFootIK, onPeg);
        // The two constraints pull the same foot, so their weights are kept at a sum of 1 and one
        // gives way as the other takes over.
        SetConstraintWeight(leftFootIdleIK, 1 - onPeg);
        co_await NextFrame();
    }
}

Routine RiderAnimController::LeftFootIdleIK(bool offset) {
    for (float progress = 0; progress <= 1;) {
        progress += FootBlendStep();
        SetConstraintWeight(leftFootIdleIK, BlendWeight(offset, progress));
        co_await NextFrame();
    }
}

float RiderAnimController::BlendWeight(bool offset, float progress) {
    // Without offset, progress 0 gives -0.05, 0.5 gives 0.5, and 1 or more gives 1.05. With offset
    // the direction turns round: 0 gives 1.05 and 1 gives -0.05.
    return 1.1f * std::min(std::abs((offset ? 1.f : 0.f) - progress), 1.f) - 0.05f;
}

void RiderAnimController::SetConstraintWeight(const Handle<Object>& holder, float weight) {
    if (auto* constraint = holder->Get<RigConstraint>()) constraint->weight = weight;
}

// The upper bound also cuts a longer wait set elsewhere to maxWaitTime.
void RiderAnimController::CountDownWait() { waitTime = Clamp(waitTime - DeltaTime(), 0, maxWaitTime); }

void RiderAnimController::FeedAnimator(float forwardSpeed, bool airborne) {
    speed = forwardSpeed;
    isAirborne = airborne;
    anim->SetFloat("Speed", speed);
    anim->SetBool("isAirborne", isAirborne);
}

}  // namespace brakvel
