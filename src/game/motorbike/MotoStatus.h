/*
 * Adapts the shared rider status to a motorbike: it keeps the bike's controller, and a hard impact
 * marks the rider as dislodged.
 */
#pragma once

#include "game/motorbike/MotoController.h"
#include "game/riding/RiderStatus.h"

namespace brakvel::DunraScripts {

class MotoStatus : public RiderStatus {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    Routine MotocontrollerToggle(bool toggle) { return ToggleController(toggle); }

    Handle<MotoController> motoController;

private:
    void OnHardImpact(const Touch&) override { dislodged = true; }
};

}  // namespace brakvel::DunraScripts
