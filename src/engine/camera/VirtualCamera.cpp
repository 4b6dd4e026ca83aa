/*
 * Composes a shot from the followed object, the look target and noise, and is listed with the
 * camera system while enabled. `Compose` starts from its own object's pose and lets `Place`
 * override that.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"

namespace brakvel {

BRAKVEL_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    FIELD(priority);
    FIELD(follow);
    FIELD(lookAt);
    FIELD(lookOffset);
    FIELD_IN(fieldOfView, 1, 170);
    FIELD_IN(nearClip, 0.01, 100);
    FIELD(cutsIn);
    FIELD(noise);
}

void VirtualCamera::OnEnable() {
    // Looked up only here, so a body added later waits for the next enabling.
    body = GetObject().Get<CameraBody>();
    Use<CameraSystem>().cameras.push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Use<CameraSystem>().cameras, this); }

Shot VirtualCamera::Compose(float deltaTime, bool cut) {
    if (!HasSubject()) return lastShot;
    // The exchange runs even when `cut` is already set, which keeps `followed` up to date.
    cut |= std::exchange(followed, follow) != follow;
    hasFollowed = static_cast<bool>(follow);

    const Pose own = GetObject().DrawnPose();
    lastShot = {own.position, own.rotation, fieldOfView, nearClip};
    Place(lastShot, deltaTime, cut);
    lastShot.rotation *= noise.TurnAt(static_cast<float>(GetTime().now));
    return lastShot;
}

void VirtualCamera::Place(Shot& shot, float deltaTime, bool cut) {
    if (follow && body) return body->Place(shot, *this, deltaTime, cut);
    if (follow) {
        const Pose pose = follow->DrawnPose();
        shot.position = pose.position;
        shot.rotation = pose.rotation;
    }
    // Comes after the position is set, since the direction is measured from there.
    if (lookAt) shot.rotation = LookRotation(lookAt->DrawnPose().position + lookOffset - shot.position);
}

}  // namespace brakvel
