#pragma once

#include "game/bicycle/BicycleController.h"
#include "game/riding/Suspension.h"

namespace brakvel::KelvoScripts {

class SuspensionManager : public Suspension {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    Handle<Object> chain;  ///< optional; it swings with the arm
    Handle<BicycleController> bicycleController;
};

}  // namespace brakvel::KelvoScripts
