#pragma once

#include <string>
#include <string_view>

#include "engine/animation/IkListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class Animator;
enum class IkLimb;

/// What the riders of both bike types share: the animator's parameters, the left foot's moves and the stunt poses.
class RiderAnimController : public Component, public IkListener {
public:
    void Describe(Fields& fields) override;
    void OnIkPass() override;

    /// Strikes pose 1..6. One that is not already held counts as a combo.
    void Skill(int skill);
    void UnSkill();
    /// The pose held, or 0.
    int ActiveSkill() const;

    Handle<Animator> anim;      ///< receives the parameters
    Handle<Animator> animator;  ///< receives the goals of the poses
    Handle<Object> hipIK, chestIK, headIK;
    Handle<Object> leftFootIK;         ///< holds the left foot on its peg or pedal
    Handle<Object> leftFootIdleIK;     ///< plants it on the ground
    Handle<Object> externalCharacter;  ///< the rider on foot
    Handle<Object> camPar;             ///< where the first-person camera hangs

    // The goals of the poses; a "heel" is where the knee points.
    Handle<Object> skill1Target, skill5Target;
    Handle<Object> skill2TargetFoot, skill2TargetHeel;
    Handle<Object> skill3TargetFoot, skill3TargetHeel;
    Handle<Object> skill4TargetFoot, skill4TargetHeel, skill4TargetFoot2, skill4TargetHeel2, skill4TargetHip;
    Handle<Object> skill6TargetFoot, skill6TargetHeel;
    float hipHeight = 1.5f;   ///< local height given to `skill4TargetHip`
    float ikSmoothSpeed = 5;  ///< weight a second at which a pose blends in
    bool isTest = false;      ///< keeps the pose through `UnSkill`

    bool skill1 = false, skill2 = false, skill3 = false, skill4 = false, skill5 = false, skill6 = false;
    float skill1Weight = 0;  ///< of whichever pose is held, 0..1
    float speed = 0;         ///< m/s along the bike's forward axis
    bool isAirborne = false;
    float waitTime = 0;  ///< seconds until the rider may get on or off again
    std::string clipInfoCurrent, clipInfoLast;

    /// Blends the left foot from the ground to its peg, or with `offset` back to the ground.
    Routine LeftFootIK(bool offset);
    /// Plants the left foot, or with `offset` leaves it to the clip.
    Routine LeftFootIdleIK(bool offset);

protected:
    static constexpr float maxWaitTime = 1.5f;

    /// The clips between which the left foot moves.
    struct FootClips {
        std::string_view idle, start, reverse;
    };

    /// How far a foot blend gets in this frame, of 1.
    virtual float FootBlendStep() const = 0;
    /// Overshoots 0..1 a little at both ends, so that a blend always arrives.
    static float BlendWeight(bool offset, float progress);
    static void SetConstraintWeight(const Handle<Object>& holder, float weight);

    void FollowClips(const FootClips& clips);
    void CountDownWait();
    void FeedAnimator(float forwardSpeed, bool airborne);

private:
    void HoldOnly(int skill);
    void PlaceHand(IkLimb hand, const Handle<Object>& target);
    void PlaceFoot(IkLimb foot, const Handle<Object>& target, const Handle<Object>& knee);
};

}  // namespace brakvel
