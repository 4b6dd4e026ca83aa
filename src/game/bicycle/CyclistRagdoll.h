/*
 * Gives the general ragdoll its bicycle types: an imitation that knows the controller, and a joint
 * drive that is a separate component type with no additions.
 */
#pragma once

#include "game/riders/RagdollDrive.h"
#include "game/riders/RagdollImitation.h"

namespace brakvel::KelvoScripts {

class BicycleController;

class RagdollJointConfig : public RagdollDrive {};

/// The ragdoll of a cyclist.
class RagdollJointImitation : public RagdollImitation {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    Handle<BicycleController> bicycleController;

private:
    // The base class leaves the drive's type to this override.
    void AddDrive(Object& limb, const DriveSetup& setup) override { limb.Add<RagdollJointConfig>(setup); }
};

}  // namespace brakvel::KelvoScripts
