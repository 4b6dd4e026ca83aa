#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Stands at `start` until the first drag, and orbits its target from then on.
class RotateCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Handle<Object> target, start;
    float distance = 5;
    float sensitivity = 5;
    float yMinLimit = -30, yMaxLimit = 60;
    float mouseX = 0, mouseY = 0;  ///< yaw and pitch, degrees
    bool isRotating = false;
};

}  // namespace brakvel
