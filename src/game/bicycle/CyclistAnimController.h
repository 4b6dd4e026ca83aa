#pragma once

#include "game/riders/RiderAnimController.h"

namespace brakvel {
class Rig;
}

namespace brakvel::KelvoScripts {

class BicycleController;
class BicycleStatus;

/// Drives the animator of one rider on a bicycle. On a keyboard, Return gets off and on and R undoes a crash.
class CyclistAnimController : public RiderAnimController {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void HandleCharacterSwitch();
    void PlayOnBikeAnimation();
    void PlayOffBikeAnimation();
    void HandleDislodgedState();
    void HandleClipTransitions();
    void HandleIKTransitions();
    /// Hands the body from the clips to the rig, or with `offset` back, and swaps the riding and standing models.
    Routine AdjustRigWeight(bool offset);

    Handle<BicycleController> bicycleController;  ///< when left empty, that of the bike it sits on
    Handle<BicycleStatus> bicycleStatus;          ///< likewise
    Handle<Object> rightFootIK;
    Handle<Rig> rig;
    Handle<Object> cyclist;   ///< the riding model
    float prevLocalPosX = 0;  ///< of the standing model: which side of the bike it is on

private:
    float FootBlendStep() const override;
    float ForwardSpeed() const;
    void HideCyclistUnlessFirstPerson();
    void PlaceExternalCharacter();
};

}  // namespace brakvel::KelvoScripts
