#pragma once

#include "game/driving/AIVehicleController.h"

namespace brakvel::Varne {

/// Moves a driver's target somewhere else once the vehicle has stayed with it for a while.
class TargetFollowSceneManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<Varne::AIVehicleController> AIVehicleController;
    Vec3 areaSize{100, 1, 100};  ///< around the world's origin
    float delay = 2;             ///< seconds
    float timer = 0;
};

}  // namespace brakvel::Varne
