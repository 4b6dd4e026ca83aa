#pragma once

#include <vector>

#include "engine/camera/CameraDirector.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/render/Camera.h"
#include "game/camera/FollowPlayerRotation.h"

namespace brakvel {

/// The three ways of watching a bike, on the main camera's object. The cameras belong to the scene.
class BikeCameraRig : public Component {
public:
    enum Mode { freeLook, sideOrbit, firstPerson };

    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    /// The look target moves there at once; the cameras take it at the next `SwitchCam`, and meanwhile keep both
    /// in view. First person steps outside for as long as the target is not the bike.
    virtual void SetTarget(Object* followed);
    /// Names the rider's eyes for the next `SwitchCam` to first person. The camera never becomes their child, so it
    /// outlives the bike and does not go dark with a hidden rider.
    void Mount(Object* anchor) { camPar = anchor; }
    /// Any number but a mode's does nothing.
    void SwitchCam(int i);
    /// The view of a vehicle that carries the bike, until the next `SwitchCam`.
    void WatchFrom(Object* anchor, Object* subject);
    void InputFCam(float hor) { target->InputF(hor); }
    void Shake();
    void StopShake();

    Handle<VirtualCamera> cam1;
    Handle<FreeLookCamera> cam2;
    Handle<FollowPlayerRotation> target;
    Handle<CameraDirector> brain;
    Handle<VirtualCamera> camF;
    Handle<Camera> cam;
    bool stuntCamera = false;
    LayerMask layer = allLayers;  ///< what first person shows
    LayerMask everything = allLayers;
    bool sideViewRight = false;
    float LerpSpeed = 50;
    Heading curHeading = Heading::positionDelta;
    float maxBackAngle = 120;  ///< degrees round from behind the bike
    float maxForwardAngle = 60;
    float midAngle = 90;
    float speedAngle = 0;
    Handle<OrbitalFollow> orbital;

protected:
    /// Swings the side view towards the bike's tail, or towards its nose in reverse; the further, the faster it is.
    void BiasHeading(bool reversing, float speed);

private:
    void MakeLive(VirtualCamera& chosen, CameraTiming timing);
    void Watch(VirtualCamera& chosen, Object* anchor, Object* subject);
    void LookThroughRider();
    /// A bot that comes nearer to the camera than the bike that it watches fades, so that it hides neither.
    void FadeBots();

    Handle<VirtualCamera> noise;  ///< the camera whose noise `Shake` turns up
    Handle<Object> camPar;
    struct BotShown {
        Handle<Object> bot;
        float shown;  ///< the share of it last shown
    };
    std::vector<BotShown> botsShown;
    Handle<Object> ridden;  ///< the target when first person was chosen; none in the other modes
};

}  // namespace brakvel
