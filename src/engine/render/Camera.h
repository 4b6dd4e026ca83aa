#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// The eye: it looks along its object's forward axis.
class Camera : public Component {
public:
    /// The live camera tagged "MainCamera", else the first live one, else none.
    static Camera* Main(World& world);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pixels from the bottom left; z is the depth in metres, negative behind the camera, where x and y are mirrored.
    Vec3 WorldToScreen(const Vec3& point) const;
    Ray RayThrough(const Vec2& screenPoint) const;
    /// Half the picture's width and height, one metre in front of the camera.
    Vec2 HalfExtent() const;

    float fieldOfView = 55;  ///< degrees from bottom to top at 16:9; a narrower screen keeps the width instead
    float nearClip = 0.2f;
    float farClip = 1000;  ///< the environment's fog may end the view sooner
    LayerMask cullingMask = allLayers;
};

}  // namespace brakvel
