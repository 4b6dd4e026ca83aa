/*
 * The turn is the speeds times the frame's length, which is real time when `local` or
 * `useUnscaledTime` is set.
 */
#include "game/world/RotateGameObject.h"

namespace brakvel {

BRAKVEL_COMPONENT(RotateGameObject);

void RotateGameObject::Describe(Fields& fields) {
    FIELD(rot_speed_x);
    FIELD(rot_speed_y);
    FIELD(rot_speed_z);
    FIELD(local);
    FIELD(useUnscaledTime);
}

void RotateGameObject::OnLateFrame() {
    const float seconds = local || useUnscaledTime ? GetTime().realDelta : DeltaTime();
    const Quat turn = Euler(Vec3{rot_speed_x, rot_speed_y, rot_speed_z} * seconds);
    Object& object = GetObject();
    // A turn on the right is about the object's own axes, on the left about the world's.
    object.SetRotation(glm::normalize(local ? object.Rotation() * turn : turn * object.Rotation()));
}

}  // namespace brakvel
