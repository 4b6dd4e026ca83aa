#pragma once

#include "game/camera/BikeCameraRig.h"

namespace brakvel::DunraScripts {

class MotoController;

/// A spare rig whose side view swings with a motorbike's speed. The player's bikes use `BicycleCamera`.
class MotoCamera : public BikeCameraRig {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep() override;
    void SetTarget(Object* followed) override;

    Handle<MotoController> controller;
};

}  // namespace brakvel::DunraScripts
