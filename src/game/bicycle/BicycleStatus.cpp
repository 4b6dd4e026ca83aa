/*
 * Ties the general rider status to the bicycle: it finds the controller before the base class
 * starts, steadies the bike's pitch on request, and decides whether a hard impact resets the bike
 * or throws the rider off.
 */
#include "game/bicycle/BicycleStatus.h"

#include "engine/core/Log.h"

namespace brakvel::KelvoScripts {

BRAKVEL_COMPONENT(BicycleStatus);

void BicycleStatus::Describe(Fields& fields) {
    RiderStatus::Describe(fields);
    STATE(bicycleController);
    OPERATION(BalanceRecovery);
}

void BicycleStatus::OnStart() {
    bicycleController = GetObject().Get<BicycleController>();
    RiderStatus::OnStart();
}

void BicycleStatus::BalanceRecovery() {
    const float pitch = BikeController::wrapangle(GetObject().EulerAngles().x);
    if (std::abs(pitch) > 30)
        rb->AddTorque(GetObject().Right() * (Sign(pitch) * 1000));
    else
        rb->SetAngularVelocity(Vec3{0});
}

void BicycleStatus::OnHardImpact(const Touch& other) {
    // A learner's ride returns here, so dislodged stays as it was and CyclistAnimController
    // doesn't enter its crashed state.
    if (BicycleController::IsLearner()) return bicycleController->ResetBike();
    Log::Error("chết do va đập {}", other.name);
    dislodged = true;
}

}  // namespace brakvel::KelvoScripts
