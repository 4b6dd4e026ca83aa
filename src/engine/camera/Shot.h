#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class VirtualCamera;

/// Where a camera is, and its lens.
struct Shot {
    Vec3 position{0};
    Quat rotation = noRotation;
    float fieldOfView = 55;
    float nearClip = 0.2f;
};

/// Moves the virtual camera on its object.
class CameraBody : public Component {
public:
    virtual void Place(Shot& shot, const VirtualCamera& camera, float deltaTime, bool cut) = 0;
};

}  // namespace brakvel
