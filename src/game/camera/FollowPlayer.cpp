/*
 * Moves its object to the target's position each frame; without a target it stays where it is.
 */
#include "game/camera/FollowPlayer.h"

namespace brakvel {

BRAKVEL_COMPONENT(FollowPlayer);

void FollowPlayer::Describe(Fields& fields) { FIELD(target); }

void FollowPlayer::OnFrame() {
    if (target) GetObject().SetPosition(target->Position());
}

}  // namespace brakvel
