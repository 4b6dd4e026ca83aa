#pragma once

#include "game/camera/BikeCameraRig.h"

namespace brakvel::KelvoScripts {

class BicycleController;

/// The rig of the player's bike, of either type. Only a bicycle swings the side view.
class BicycleCamera : public BikeCameraRig {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;
    void SetTarget(Object* followed) override;

    Handle<BicycleController> controller;
};

}  // namespace brakvel::KelvoScripts
