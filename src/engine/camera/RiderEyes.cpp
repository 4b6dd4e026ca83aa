/*
 * Places the shot at the followed object's eyes: it finds a facing, takes out part of the tilt,
 * then offsets the position along the finished rotation. It needs a live `follow`, which
 * `VirtualCamera::Place` checks first.
 */
#include "engine/camera/RiderEyes.h"

#include "engine/camera/VirtualCamera.h"

namespace brakvel {

BRAKVEL_COMPONENT(RiderEyes);

void RiderEyes::Describe(Fields& fields) {
    FIELD_IN(steadiness, 0, 1);
    FIELD(downcast);
    FIELD(offset);
    FIELD(craning);
}

void RiderEyes::Place(Shot& shot, const VirtualCamera& camera, float, bool) {
    const Pose eyes = camera.follow->DrawnPose();
    Quat facing = eyes.rotation;
    if (camera.lookAt) {
        const Pose sight = camera.lookAt->DrawnPose();
        facing = LookRotation(sight.position + camera.lookOffset - eyes.position, sight.rotation * upAxis);
    }
    // The hold lets go towards upside down, so that a flip goes round in one piece.
    const Vec3 up = facing * upAxis;
    // Full steadiness holds down to `up.y` 0.4, then fades to none at -0.6.
    const Quat levelling = Slerp(noRotation, FromToRotation(up, upAxis), steadiness * Clamp01(up.y + 0.6f));
    shot.rotation = levelling * facing * AngleAxis(downcast, rightAxis);
    const float noseUp = InverseLerp(0, 0.6f, (facing * forwardAxis).y);
    shot.position = eyes.position + shot.rotation * (offset + upAxis * (craning * noseUp));
}

}  // namespace brakvel
