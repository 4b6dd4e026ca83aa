#pragma once

#include "game/driving/AIVehicleController.h"
#include "game/driving/DemoVehicleController.h"

namespace brakvel::Varne {

/// What the adapters between a driver and a vehicle share: the inputs that they took last.
class InputProvider : public Component {
public:
    enum class InputType { Player, Ai };
    friend constexpr auto EnumNames(InputType) { return std::array{"Player", "Ai"}; }

    void Describe(Fields& fields) override;

    Handle<AIVehicleController> aiVehicleController;
    InputType inputType = InputType::Player;
    float AccelerationInput = 0;
    float SteerInput = 0;
    float HandbrakeInput = 0;

protected:
    void ProvideAiInput();
    void ProvidePlayerInput();
    void Feed(DemoVehicleController& car) const;
};

/// Feeds a car from the keys or from its AI driver.
class DemoInputProvider : public InputProvider {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<DemoVehicleController> demoVehicleController;
};

/// Feeds a car from its AI driver, and leaves it alone when it is the player's.
class Demo_Input_Provider_Generated : public InputProvider {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<DemoVehicleController> vehicleController;
};

/// Only takes the AI driver's outputs: the starting point of an adapter for another kind of vehicle.
class Input_Provider_Template : public InputProvider {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<Component> vehicleController;
};

}  // namespace brakvel::Varne
