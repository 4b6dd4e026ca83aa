#pragma once

#include "game/riders/RagdollDrive.h"
#include "game/riders/RagdollImitation.h"

namespace brakvel::DunraScripts {

class MotoController;

class MotoRagdollJointConfig : public RagdollDrive {};

/// The ragdoll of a motorbike's rider.
class MotoRagdollJointImitation : public RagdollImitation {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    bool isAnim = true;  ///< off: the limbs hang loose
    Handle<MotoController> motoController;

private:
    bool IsDriven() const override { return isAnim; }
    void AddDrive(Object& limb, const DriveSetup& setup) override { limb.Add<MotoRagdollJointConfig>(setup); }
};

}  // namespace brakvel::DunraScripts
