/*
 * `OnFrame` turns a held pointer's movement into yaw and pitch, and `OnLateFrame` places the
 * camera from them, after the target's own `OnFrame` has moved it. Once `isRotating` is set the
 * camera keeps following, even with the pointer up.
 */
#include "game/world/RotateCamera.h"

#include "engine/input/Input.h"

namespace brakvel {

BRAKVEL_COMPONENT(RotateCamera);

void RotateCamera::Describe(Fields& fields) {
    FIELD(target);
    REQUIRED(start);
    FIELD(distance);
    FIELD(sensitivity);
    FIELD(yMinLimit);
    FIELD(yMaxLimit);
    STATE(mouseX);
    STATE(mouseY);
    STATE(isRotating);
}

void RotateCamera::OnStart() {
    GetObject().Place(start->Position(), start->Rotation());
    const Vec3 angles = GetObject().EulerAngles();
    mouseX = angles.y;
    // A pitch read as 350 becomes -10, within the default limits of -30 to 60; left as it was, the
    // first drag would clamp it to 60 and the camera would jump.
    mouseY = WrapAngle(angles.x);  // signed, as the limits are
}

void RotateCamera::OnFrame() {
    const Input& input = Use<Input>();
    if (!target || !input.PointerHeld()) return;
    isRotating = true;
    mouseX += input.Axis("Mouse X") * sensitivity;
    mouseY = Clamp(mouseY - input.Axis("Mouse Y") * sensitivity, yMinLimit, yMaxLimit);
}

void RotateCamera::OnLateFrame() {
    if (!target || !isRotating) return;
    GetObject().SetPosition(target->Position() + Euler(mouseY, mouseX, 0) * Vec3{0, 0, -distance});
    GetObject().LookAt(target->Position());
}

}  // namespace brakvel
