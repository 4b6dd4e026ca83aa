#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/camera/Shot.h"

namespace brakvel {

/// A point of view that the director can give to the real camera: the live one with the highest priority has it.
/// Its place comes from the `CameraBody` on its object; without one it sits at `follow`, or else at its own object.
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on by so many seconds. After a `cut` nothing lags behind.
    Shot Compose(float deltaTime, bool cut);

    int priority = 10;
    Handle<Object> follow;
    Handle<Object> lookAt;  ///< without one it faces as `follow` does
    Vec3 lookOffset{0};     ///< metres from `lookAt`, in the world's axes
    float fieldOfView = 55;
    float nearClip = 0.2f;
    float horizonLock = 0;  ///< the share of its pitch and roll that is taken out again, 0..1
    bool cutsIn = false;    ///< no blend leads to it or away from it
    CameraNoise noise;

protected:
    /// Sets the shot's position and rotation.
    virtual void Place(Shot& shot, float deltaTime, bool cut);

private:
    Handle<CameraBody> body;
};

}  // namespace brakvel
