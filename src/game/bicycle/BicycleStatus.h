/*
 * Declares a rider status that holds its bicycle's controller, passes the controller toggle
 * straight to the base class and overrides the reaction to hard impacts.
 */
#pragma once

#include "game/bicycle/BicycleController.h"
#include "game/riding/RiderStatus.h"

namespace brakvel::KelvoScripts {

class BicycleStatus : public RiderStatus {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    Routine BicycleControllerToggle(bool toggle) { return ToggleController(toggle); }
    void BalanceRecovery();

    Handle<BicycleController> bicycleController;

private:
    void OnHardImpact(const Touch& other) override;
};

}  // namespace brakvel::KelvoScripts
