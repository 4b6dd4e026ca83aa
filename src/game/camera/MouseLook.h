#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Turns its object with the mouse, smoothed and within limits. Each pair is yaw, then pitch.
class MouseLook : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { AdoptRotation(); }
    void OnLateFrame() override;

    Vec2 clampInDegrees{360, 180};  ///< the whole range; 360 or more is no limit
    Vec2 sensitivity{2};
    Vec2 smoothing{3};        ///< frames
    Vec2 targetDirection{0};  ///< the Euler x and y that it turns from
    bool movement = false;
    bool autoRotate = false;  ///< where the mouse comes to rest is the new base

private:
    void AdoptRotation() { targetDirection = Vec2(GetObject().LocalEulerAngles()); }
    void Turn();

    Vec2 _mouseAbsolute{0};  ///< degrees
    Vec2 _smoothMouse{0};
};

namespace KelvoScripts {
class PerfectMouseLook : public MouseLook {};
}  // namespace KelvoScripts

namespace DunraScripts {
class MotoPerfectMouseLook : public MouseLook {};
}  // namespace DunraScripts

}  // namespace brakvel
