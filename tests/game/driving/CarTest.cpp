/*
 * Drives the shipped car on a flat field with simulated keys and real physics, and checks how the
 * input providers feed its controller. In the fixture a key press passes through the input system
 * and the DemoInputProvider to the controller, which sets the wheel colliders that move the body.
 * The later tests cut into that chain: one disables the provider and supplies inputs itself, the
 * other overrides the AI driver's outputs. The turn radius is tested as a plain function.
 */
#include "engine/input/Input.h"
#include "engine/physics/WheelCollider.h"
#include "game/driving/InputProviders.h"
#include "game/driving/demos/TurnRadiusAssistant.h"
#include "support/TestWorld.h"

namespace brakvel::Varne {
namespace {

/// The shipped saloon on a level field, in the player's hands.
struct Car : testing::Test {
    // A key stays down until it is fed again with false, so a test must release one before it
    // tries the next.
    void Key(const char* name, bool down) { t.world.Use<Input>().Feed(KeyEvent{name, down}); }

    // Declared first because members are initialised in order, and the objects and references
    // below are made from this world.
    TestWorld t;
    Object& field = t.Make(R"({"layer": "ground", "BoxCollider": {"center": [0, -1, 0], "size": [900, 2, 900]}})");
    Object& car = t.Make(R"({
        "extends": "templates/driving/car", "layer": "ai",
        "DemoVehicleController": {"onChaseObj": "Marker"}, "DemoInputProvider": {"demoVehicleController": "."},
        "children": {"Marker": {}}
    })");
    DemoVehicleController& controller = *car.Get<DemoVehicleController>();
    RigidBody& body = *car.Get<RigidBody>();
};

TEST_F(Car, StandsDrivesTurnsWithoutRollingOverAndStopsOnItsHandbrake) {
    t.Run(2);
    EXPECT_LT(Length(car.Position()), 0.05f);
    // The field's top is at y = 0, its centre at -1 and its height 2, so a resting wheel has its
    // centre one radius up.
    EXPECT_NEAR(controller.frontLeftTransform->Position().y, controller.frontLeftWheel->radius, 0.02f);

    Key("W", true);
    t.Run(4);
    EXPECT_GT(body.Velocity().z, 20);
    EXPECT_NEAR(car.Position().x, 0, 0.1f);

    Key("W", false);
    Key("D", true);
    // Looks at the tilt every tenth of a second, since a car that tipped and fell back would pass
    // a single check at the end. An up vector of 0.98 allows a lean of about 11 degrees.
    for (int tenth = 0; tenth < 20; ++tenth) {
        t.Run(0.1f);
        ASSERT_GT(car.Up().y, 0.98f);
    }
    EXPECT_GT(car.Position().x, 5);

    Key("D", false);
    Key("Space", true);
    t.Run(6);
    EXPECT_LT(body.Speed(), 0.05f);
}

TEST_F(Car, DisablingSwitchesOffWheelsAndMarkerButKeepsTheInputs) {
    // Otherwise the provider would replace the inputs below with those of the keys, none of which
    // is down.
    car.Get<DemoInputProvider>()->SetEnabled(false);
    controller.ProvideInputs(-0.5f, 1, 0.01f);
    controller.Disable();
    EXPECT_FALSE(controller.onChaseObj->IsActive());
    EXPECT_FALSE(controller.rearRightWheel->IsEnabled());
    // The body is pushed while the wheels are off: it must come to rest by itself and stay on the
    // ground.
    body.SetVelocity({0, 0, 8});
    t.Run(2);
    EXPECT_LT(body.Speed(), 0.1f);
    EXPECT_NEAR(car.Position().y, 0, 0.05f) << "it must not sink into the road";

    controller.Enable();
    t.Run();
    EXPECT_TRUE(controller.onChaseObj->IsActive());
    const auto setting = [](const WheelCollider& wheel) {
        return Vec3{wheel.motorTorque, wheel.steerAngle, wheel.brakeTorque};
    };
    // The throttle of -0.5 gives half the torque backwards, and the steer of 1 the full angle on
    // the front wheels only. The handbrake input of 0.01 already puts the full brake torque on the
    // rear: it works as a switch, not in proportion.
    EXPECT_EQ(setting(*controller.frontRightWheel),
              Vec3(-controller.maxMotorTorque / 2, controller.maxSteeringAngle, 0));
    EXPECT_EQ(setting(*controller.rearLeftWheel), Vec3(-controller.maxMotorTorque / 2, 0, controller.brakeTorque));
}

TEST(InputProviders, PassOnTheDriversOutputsOnlyWhenSetToAi) {
    using enum InputProvider::InputType;
    TestWorld t;
    const Object& car = t.Make(R"({
        "extends": "templates/driving/aiCar", "DemoInputProvider": null, "AIVehicleController": {"target": "."},
        "Demo_Input_Provider_Generated": {"vehicleController": ".", "aiVehicleController": "."},
        "Input_Provider_Template": {"aiVehicleController": "."}
    })");
    // Fixes the driver's outputs, so that the steer of 0.5 can be recognised wherever it is passed
    // on.
    car.Get<AIVehicleController>()->OverrideInput(-1, 0.5f, 1);
    // The first value is what the template provider holds, the second what the generated one has
    // handed to the controller. Each is set to Ai in turn, which shows that they do not affect
    // each other.
    const auto steerSeen = [&] {
        t.Run(0.1f);
        return Vec2{car.Get<Input_Provider_Template>()->SteerInput, car.Get<DemoVehicleController>()->steeringInput};
    };
    EXPECT_EQ(steerSeen(), Vec2(0, 0));
    car.Get<Input_Provider_Template>()->inputType = Ai;
    EXPECT_EQ(steerSeen(), Vec2(0.5f, 0));
    car.Get<Demo_Input_Provider_Generated>()->inputType = Ai;
    EXPECT_EQ(steerSeen(), Vec2(0.5f, 0.5f));
}

TEST(TurnRadius, IsThatOfTheCircleThroughThreePoints) {
    // Height is ignored: seen from above, the three points lie on a circle of radius 5 about the
    // origin, whatever the 9. In the next line they lie on one straight line from above, and the
    // radius is infinite.
    EXPECT_FLOAT_EQ(TurnRadiusAssistant::CalculateTurnRadius({5, 0, 0}, {0, 9, 5}, {-5, 0, 0}), 5);
    EXPECT_EQ(TurnRadiusAssistant::CalculateTurnRadius({0, 0, 0}, {1, 5, 1}, {3, 0, 3}), infinity);
}

}  // namespace
}  // namespace brakvel::Varne
