#pragma once

#include <optional>

#include "engine/camera/CameraNoise.h"
#include "engine/camera/Shot.h"

namespace brakvel {

/// A point of view that the director can give to the real camera: the live one with the highest priority has it.
/// Its place comes from the `CameraBody` on its object; without one it sits at `follow`, or else at its own object.
class VirtualCamera : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Moves on by so many seconds. After a `cut`, or with a new `follow`, nothing lags behind.
    Shot Compose(float deltaTime, bool cut);
    /// False once what it followed is gone; it then holds its last shot.
    bool HasSubject() const { return follow || !hasFollowed; }

    int priority = 10;
    Handle<Object> follow;
    Handle<Object> lookAt;  ///< without one it faces as `follow` does
    Vec3 lookOffset{0};     ///< metres from `lookAt`, in the world's axes
    float fieldOfView = 55;
    float nearClip = 0.2f;
    bool cutsIn = false;  ///< no blend leads to it or away from it
    CameraNoise noise;

protected:
    /// Sets the shot's position and rotation.
    virtual void Place(Shot& shot, float deltaTime, bool cut);

private:
    Handle<CameraBody> body;
    Handle<Object> followed;  ///< in the last shot
    bool hasFollowed = false;
    Shot lastShot;
};

}  // namespace brakvel
