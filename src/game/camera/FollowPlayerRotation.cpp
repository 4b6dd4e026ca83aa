/*
 * Takes on the target's drawn position and rotation late in the frame, while InputF slides a
 * separate point sideways with the steering.
 */
#include "game/camera/FollowPlayerRotation.h"

namespace brakvel {

BRAKVEL_COMPONENT(FollowPlayerRotation);

void FollowPlayerRotation::Describe(Fields& fields) {
    FIELD(target);
    REQUIRED(targetLookF);
    FIELD(smoothSpeed);
    FIELD(amount);
}

void FollowPlayerRotation::OnLateFrame() {
    if (!target) return;
    const Pose seen = target->DrawnPose();
    GetObject().Place(seen.position, seen.rotation);
}

void FollowPlayerRotation::InputF(float horizonInput) {
    Vec3 ahead = targetLookF->LocalPosition();
    // At full steering the goal is x = 2; a 0.02 s frame closes a fifth of the gap, from 0 to 0.4.
    ahead.x = Lerp(ahead.x, amount * horizonInput, DeltaTime() * smoothSpeed);
    targetLookF->SetLocalPosition(ahead);
}

}  // namespace brakvel
