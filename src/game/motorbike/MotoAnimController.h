#pragma once

#include "game/riders/RiderAnimController.h"

namespace brakvel::DunraScripts {

class MotoController;
class MotoStatus;

/// Drives the animator of one rider on a motorbike, and hides the rider who is thrown off.
class MotoAnimController : public RiderAnimController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Puts a thrown rider back on the bike.
    void OnReset();

    Handle<MotoController> motoController;  ///< when left empty, that of the bike it sits on
    Handle<MotoStatus> motoStatus;          ///< likewise
    Handle<Object> characterGeometry;
    Handle<Object> skill3TargetHip, skill4TargetChest;

private:
    float FootBlendStep() const override;
    void HandleClipTransitions();
};

}  // namespace brakvel::DunraScripts
