#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

namespace DunraScripts {
class MotoController;
}
namespace KelvoScripts {
class BicycleController;
}
class BikeController;
class MobileButtonHandler;

/// Rides the bike of its object by the HUD's buttons and the phone's tilt.
class MobileController : public Component {
public:
    /// Ahead of the bike, so that a press acts in the same step.
    static constexpr int callOrder = -10;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// Takes the throttle and brake buttons of the present steering layout.
    void Init();
    /// Releases the buttons.
    void OnReset();
    /// Smooths `axis` towards `instruction`, a sum of buttons.
    float MobileInput(int instruction, float& axis, float sensitivity, float gravity, bool isRaw) const;

    float sen = 3;  ///< steer for each g of tilt
    Handle<MobileButtonHandler> forward, backward, left, right, wheelie, reverseWheelie;
    Handle<DunraScripts::MotoController> motoController;  ///< one of these two is on its object
    Handle<KelvoScripts::BicycleController> bicycleController;

private:
    BikeController& Bike() const;
};

}  // namespace brakvel
