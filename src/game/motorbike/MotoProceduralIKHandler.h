#pragma once

#include "game/riders/RiderIkHandler.h"

namespace brakvel::DunraScripts {

class MotoAnimController;
class MotoController;
class MotoStatus;

/// Makes the player's rider react to the motorbike: shifts the torso, puts a foot out in a turn, rolls the throttle.
class MotoProceduralIKHandler : public RiderIkHandler {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Handle<MotoController> motoController;
    Handle<MotoStatus> motoStatus;
    Handle<MotoAnimController> motoAnimController;
    Handle<Object> rightHandIKTarget;
    Vec3 leftFootInitialPos{0}, rightFootInitialPos{0}, rightHandInitialPos{0};
    Quat leftFootInitialRot = noRotation, rightFootInitialRot = noRotation, rightHandInitialRot = noRotation;
    float smoothGearRatio = 0;

private:
    void PlaceTorso();
    void FollowBike();
    /// `side` is -1 for the left foot and 1 for the right.
    void PlaceFoot(Object& target, float side, const Vec3& restPosition, const Quat& restRotation);
    void RollThrottle();
};

}  // namespace brakvel::DunraScripts
