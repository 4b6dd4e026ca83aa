/*
 * Smooths the mouse movement, adds it up into two angles and turns the object by them from a base
 * direction. With autoRotate, a resting mouse makes the present rotation the new base.
 */
#include "game/camera/MouseLook.h"

#include "engine/input/Input.h"

namespace brakvel {

namespace KelvoScripts {
BRAKVEL_COMPONENT(PerfectMouseLook);
}
namespace DunraScripts {
BRAKVEL_COMPONENT(MotoPerfectMouseLook);
}

void MouseLook::Describe(Fields& fields) {
    FIELD(clampInDegrees);
    FIELD(sensitivity);
    FIELD(smoothing);
    FIELD(targetDirection);
    FIELD(movement);
    FIELD(autoRotate);
    STATE(_mouseAbsolute);
    STATE(_smoothMouse);
}

void MouseLook::OnLateFrame() {
    const Input& input = Use<Input>();
    const Vec2 moved = Vec2(input.RawAxis("Mouse X"), input.RawAxis("Mouse Y")) * sensitivity * smoothing;
    // With smoothing 3, a third of the gap closes per frame, whatever the frame time; zero would
    // divide by zero.
    for (const int axis : {0, 1}) _smoothMouse[axis] = Lerp(_smoothMouse[axis], moved[axis], 1 / smoothing[axis]);
    _mouseAbsolute += _smoothMouse;

    movement = !autoRotate || glm::dot(_smoothMouse, _smoothMouse) >= 1e-10f;
    if (movement) return Turn();
    AdoptRotation();
    // The new base already holds these angles; kept, they would be applied twice.
    _mouseAbsolute = Vec2(0);
}

void MouseLook::Turn() {
    for (const int axis : {0, 1}) {
        const float limit = clampInDegrees[axis] / 2;
        if (clampInDegrees[axis] < 360) _mouseAbsolute[axis] = Clamp(_mouseAbsolute[axis], -limit, limit);
    }
    Object& object = GetObject();
    const Quat base = Euler(targetDirection.x, targetDirection.y, 0);
    object.SetLocalRotation(AngleAxis(-_mouseAbsolute.y, base * rightAxis) * base);
    // The pitch must be set first, because the yaw axis is taken from the rotation it leaves.
    object.SetLocalRotation(object.LocalRotation() * AngleAxis(_mouseAbsolute.x, object.DirectionToLocal(upAxis)));
}

}  // namespace brakvel
