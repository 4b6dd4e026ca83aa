/*
 * Takes acceleration, steering and handbrake from an AI driver or from the player's input, keeps
 * them in fields and passes them to a car. Each component's OnFrame chooses by inputType, fills
 * the fields and then calls Feed, except for the template, which stops once the fields are filled.
 */
#include "game/driving/InputProviders.h"

#include "engine/input/Input.h"

namespace brakvel::Varne {

BRAKVEL_COMPONENT(DemoInputProvider);
BRAKVEL_COMPONENT(Demo_Input_Provider_Generated);
BRAKVEL_COMPONENT(Input_Provider_Template);

void InputProvider::Describe(Fields& fields) {
    FIELD(aiVehicleController);
    FIELD(inputType);
    STATE(AccelerationInput), STATE(SteerInput), STATE(HandbrakeInput);
}

void InputProvider::ProvideAiInput() {
    AccelerationInput = aiVehicleController->accelerationInput;
    SteerInput = aiVehicleController->steerInput;
    HandbrakeInput = aiVehicleController->handBrakeInput;
}

void InputProvider::ProvidePlayerInput() {
    const Input& input = Use<Input>();
    AccelerationInput = input.Axis("Vertical");
    SteerInput = input.Axis("Horizontal");
    // A button is either held or not, so the player's handbrake is 0 or 1 with nothing between.
    HandbrakeInput = input.ButtonHeld("Jump") ? 1 : 0;
}

void InputProvider::Feed(DemoVehicleController& car) const {
    car.ProvideInputs(AccelerationInput, SteerInput, HandbrakeInput);
}

void DemoInputProvider::Describe(Fields& fields) {
    REQUIRED(demoVehicleController);
    InputProvider::Describe(fields);
}

void DemoInputProvider::OnFrame() {
    if (inputType == InputType::Ai)
        ProvideAiInput();
    else
        ProvidePlayerInput();
    // Has to come after the fields are filled, as Feed sends whatever they hold.
    Feed(*demoVehicleController);
}

void Demo_Input_Provider_Generated::Describe(Fields& fields) {
    REQUIRED(vehicleController);
    InputProvider::Describe(fields);
}

void Demo_Input_Provider_Generated::OnFrame() {
    // Leaves before Feed, which would otherwise send the car the last AI values or the initial
    // zeros.
    if (inputType != InputType::Ai) return;
    ProvideAiInput();
    Feed(*vehicleController);
}

void Input_Provider_Template::Describe(Fields& fields) {
    FIELD(vehicleController);
    InputProvider::Describe(fields);
}

void Input_Provider_Template::OnFrame() {
    if (inputType == InputType::Ai) ProvideAiInput();
}

}  // namespace brakvel::Varne
