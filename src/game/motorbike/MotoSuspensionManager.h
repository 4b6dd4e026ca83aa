/*
 * Ties the shared suspension to one motorbike, whose controller gives it the handles to follow.
 */
#pragma once

#include "game/motorbike/MotoController.h"
#include "game/riding/Suspension.h"

namespace brakvel::DunraScripts {

class MotoSuspensionManager : public Suspension {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<MotoController> motoController;
};

}  // namespace brakvel::DunraScripts
