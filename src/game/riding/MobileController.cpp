/*
 * Turns the HUD's buttons and the phone's tilt into the rider input of the bike on the same
 * object. OnStart takes the buttons from the HUD, and OnPhysicsStep smooths their sums into the
 * bike's axes. With the tilt layout, OnFrame writes the steer and lean as well.
 */
#include "game/riding/MobileController.h"

#include "engine/input/Input.h"
#include "game/bicycle/BicycleController.h"
#include "game/hud/UiManager.h"
#include "game/motorbike/MotoController.h"
#include "game/riding/MobileButtonHandler.h"

namespace brakvel {

BRAKVEL_COMPONENT(MobileController);

void MobileController::Describe(Fields& fields) {
    FIELD(sen);
    STATE(motoController);
    STATE(bicycleController);
    STATE(forward);
    STATE(backward);
    STATE(left);
    STATE(right);
    STATE(wheelie);
    STATE(reverseWheelie);
}

void MobileController::OnStart() {
    motoController = GetObject().Get<DunraScripts::MotoController>();
    bicycleController = GetObject().Get<KelvoScripts::BicycleController>();
    if (!UiManager::instance) return;
    const UiManager& hud = *UiManager::instance;
    left = hud.left;
    right = hud.right;
    wheelie = hud.wheelie;
    reverseWheelie = hud.reverseWheelie;
    Init();
    OnReset();
}

// One of the two controllers must be on the object; the bicycle is tried first.
BikeController& MobileController::Bike() const {
    if (bicycleController) return *bicycleController;
    return *motoController;
}

// Needs the HUD. The throttle and brake buttons are kept from here on, so a change of IsButton
// takes another call to reach them.
void MobileController::Init() {
    const UiManager& hud = *UiManager::instance;
    forward = hud.IsButton ? hud.forward : hud.forward1;
    backward = hud.IsButton ? hud.backward : hud.backward1;
}

void MobileController::OnReset() {
    for (const auto& button : {forward, backward, left, right, wheelie, reverseWheelie})
        if (button) button->OnReset();
}

float MobileController::MobileInput(int instruction, float& axis, float sensitivity, float gravity, bool isRaw) const {
    // Doubled, so at a sensitivity of 1 a held button takes the axis from 0 to 1 in half a second,
    // and a raw axis reads ±2.
    return SmoothAxis(2.f * instruction, axis, sensitivity, gravity, isRaw, GetTime().realDelta);
}

void MobileController::OnPhysicsStep() {
    // Still empty when there was no HUD at the start, and then the other buttons are missing too.
    if (!forward) return;
    BikeController& bike = Bike();
    if (UiManager::instance->IsButton)
        bike.customSteerAxis = bike.customLeanAxis = (right->buttonPressed > 0) - (left->buttonPressed > 0);

    const int steer = left->buttonPressed + right->buttonPressed;
    // With the brake at -1 and the throttle at 1, holding both cancels out.
    const int throttle = forward->buttonPressed + backward->buttonPressed;
    const Vec2 response = bike.SteerResponse();
    MobileInput(steer, bike.customSteerAxis, response.x, response.y, false);
    MobileInput(steer, bike.customLeanAxis, response.x, response.y, false);
    MobileInput(throttle, bike.customAccelerationAxis, 1, 1, false);
    MobileInput(throttle, bike.rawCustomAccelerationAxis, 1, 1, true);
    bike.wheelieInput = wheelie->buttonPressed != 0;
    bike.reverseWheelie = reverseWheelie->buttonPressed != 0;
}

void MobileController::OnFrame() {
    if (!UiManager::instance || UiManager::instance->IsButton) return;
    // Tilt needs no smoothing up to its value: with sen at 3, 0.2 g gives a steer of 0.6 at once.
    Bike().customSteerAxis = Bike().customLeanAxis = Use<Input>().Acceleration().x * sen;
}

}  // namespace brakvel
