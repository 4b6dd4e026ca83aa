#pragma once

#include "engine/camera/VirtualCamera.h"

namespace brakvel {

class Camera;

/// The clock that the director goes by. Either way it composes once a frame, from where things are drawn, so the
/// picture is as smooth as what it follows.
enum class CameraTiming {
    physicsStep,  ///< the simulation's time, which stops with the time scale
    lateFrame,    ///< the frames' own time
};
constexpr auto EnumNames(CameraTiming) { return std::array{"physicsStep", "lateFrame"}; }

/// Gives the camera on its object the shot of the foremost virtual camera, and blends when another takes over.
class CameraDirector : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Once a frame, after the late calls.
    void Direct(VirtualCamera& foremost);
    VirtualCamera* Live() const { return live.Get(); }

    CameraTiming updateTiming = CameraTiming::lateFrame;
    CameraTiming blendTiming = CameraTiming::lateFrame;
    float blendTime = 0.6f;  ///< seconds

private:
    float Elapsed(CameraTiming timing) const;
    bool HandOver(VirtualCamera& next);
    void Apply(const Shot& shot);

    Handle<Camera> camera;
    Handle<VirtualCamera> live, outgoing;
    float blendProgress = 1;
    bool refused = false;  ///< the last shot was not finite
};

}  // namespace brakvel
