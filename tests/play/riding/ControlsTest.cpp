/*
 * Checks how bikes answer their controls: tilt steering, throttle, gears, wheelie pay, coasting,
 * riding on a moving deck, and the bicycle's recorder, hop and ground ray. The tests set up a
 * ride, hold buttons or set state on the controller directly, advance the simulation and read the
 * bike or its controller. Many run the same steps for one motorbike and one bicycle, as each has a
 * controller of its own.
 */
#include "Ride.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/ProceduralIKHandler.h"
#include "game/motorbike/MotoController.h"
#include "game/riding/MobileController.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

using Controls = EachBike;
FOR_EACH_BIKE(Controls);

TEST_P(Controls, TiltSteersAndNoTiltSpinsTheBike) {
    ride.Restart({.scene = "ProvingGround", .preferences = {"SteeringType=0"}});
    for (const auto& [tilt, speed] : {std::pair{0.1f, 10.f}, {-0.24f, 22.f}, {0.9f, 10.f}}) {
        // The tilt is levelled before the bike is placed, so that one case's steering doesn't leak
        // into the next.
        ride.Do("tilt 0");
        ride.Place({0, 0, 700}, 0, speed);
        ride.Hold("forward1", true);
        ride.Do(Format("tilt {}", tilt));
        ride.RideFor(1.5f);
        const Vec3 heading = ride.Controller().GetObject().Forward();
        // Multiplying by the tilt's sign makes a turn towards the tilt positive: for a tilt of
        // -0.24 the yaw must lie between -5 and -150.
        ExpectWithin(Format("tiltTurn{}", tilt), ride.Bike().yaw * Sign(tilt), 5, 150);
        // A bike that spins points away from where it is moving, so the angle between heading and
        // velocity shows it even when the yaw looks right.
        ExpectWithin(Format("tiltSlip{}", tilt), AngleBetween(heading, ride.Controller().rb->Velocity()), 0, 20);
        EXPECT_FALSE(ride.Crashed());
    }
}

TEST(Throttle, BuildsInHalfASecondAndIsCancelledByTheBrake) {
    Ride ride(sparrow);
    ride.Hold("forward", true);
    ride.RideFor(0.25f);
    // The axis climbs by about 2 a second, so a quarter of a second gives 0.5 and half a second
    // the full 1.
    EXPECT_NEAR(ride.Controller().customAccelerationAxis, 0.5f, 0.05f);
    EXPECT_EQ(ride.Controller().rawCustomAccelerationAxis, 2);

    ride.Hold("backward", true);
    ride.RideFor(0.25f);
    // With both buttons held the raw axis is 0 and the smoothed one sinks at about half the rate
    // it rose: from 0.5 to 0.25 in a quarter of a second.
    EXPECT_NEAR(ride.Controller().customAccelerationAxis, 0.25f, 0.06f);
    EXPECT_EQ(ride.Controller().rawCustomAccelerationAxis, 0);
}

TEST(Throttle, ClimbsThroughTheGearsWithAPauseAtEach) {
    Ride ride(sparrow);
    const auto& engine = static_cast<DunraScripts::MotoController&>(ride.Controller()).engineSettings;
    std::vector<int> gears{engine.currentGear};
    ride.Hold("forward", true);
    ride.RideUntil(10, [&] {
        // This runs before every step, so even a gear that lasts a single step gets into the list;
        // repeats are left out.
        if (gears.back() != engine.currentGear) gears.push_back(engine.currentGear);
        return ride.Bike().speed > 13;
    });
    // The new gear engages for the one step that it takes to notice the change.
    EXPECT_EQ(gears, (std::vector{1, 2, 0, 2, 3, 0, 3}));
}

TEST(Earnings, TenSecondsOfWheeliePayTwenty) {
    for (const int bike : {sparrow, ridgeback}) {
        Ride ride(bike);
        const float before = ride.Balance();
        ride.StartAt({0, 0, 0}, 0, 10);
        ride.Hold("forward", true);
        float seconds = ride.TapWheelie(9.8f);
        // TapWheelie gives the longest spell above 10 degrees, up to the moment it lets go. The
        // time that the bike takes to sink back to 10 is added, because it is paid too: 10 seconds
        // in all bring 20.
        seconds += ride.RideUntil(3, [&] { return ride.Bike().pitch <= 10; });
        ride.RideFor(2);
        EXPECT_NEAR(seconds, 10, 1);
        EXPECT_NEAR(ride.Balance() - before, 2 * seconds, 1) << bikeNames[bike];
    }
}

TEST(GroundConformity, ASlightRightLeanIsNotAFullTurn) {
    for (const int bike : {sparrow, ridgeback}) {
        Ride ride(bike);
        ride.StartAt({0, 0, 0}, 0, 10);
        ride.Controller().groundConformity = true;
        ride.Controller().GetObject().SetRotation(Euler(0, 0, -1));
        ride.RideFor(0.2f);
        // A lean of -1 degree is the same rotation as 359, and groundZ must come out as the small
        // one.
        EXPECT_NEAR(ride.Controller().groundZ, -1, 1) << bikeNames[bike];
    }
}

TEST(Coasting, StopsABikeThatRollsBackButNotOneThatFliesTailFirst) {
    for (const int bike : {sparrow, ridgeback}) {
        Ride ride(bike);
        ride.StartAt({0, 0, 0}, 0, -5);
        ride.RideFor(2.5f);
        EXPECT_LT(ride.Bike().speed, 0.05f) << bikeNames[bike];

        ride.StartAt({0, 30, 0}, 0, -10);
        ride.RideFor(1);
        // With the tenth of a second inside StartAt the flight lasts 1.1 seconds, which is 11
        // metres at 10 m/s. Reaching -9 shows that the coasting stop leaves an airborne bike its
        // speed.
        EXPECT_LT(ride.Bike().position.z, -9) << bikeNames[bike];
    }
}

TEST(Deck, CarriesAStandingBikeAndLetsItRideAbout) {
    for (const int bike : {sparrow, ridgeback}) {
        Ride ride(bike);
        // The box is 1 high and centred at 0.5, so its top lies at a height of 1, where the bike
        // is set down.
        Object& deck = ride.Build(R"({"layer": "ground", "position": [0, 0.5, 0], "RigidBody": {"isKinematic": true},
            "BoxCollider": {"size": [8, 1, 30]}})");
        Object& frame = ride.Controller().GetObject();
        ride.StartAt({0, 1, 0}, 0, 0);
        frame.SetParent(&deck);
        // The deck moves 2 metres a second to the right, so five seconds must carry the bike to x
        // = 10.
        const auto sail = [&] { deck.SetPosition(deck.Position() + rightAxis * (2 * Ride::frameTime)); };
        ride.RideFor(5, sail);
        EXPECT_LT(Distance(frame.Position(), {10, 1, 0}), 0.1f) << bikeNames[bike];

        ride.Hold("forward", true);
        ride.RideFor(1.5f, sail);
        // The position is relative to the deck, which slides 3 metres sideways meanwhile; the bike
        // must move along it and not across.
        EXPECT_NEAR(frame.LocalPosition().x, 0, 0.1f) << bikeNames[bike];
        EXPECT_GT(frame.LocalPosition().z, 2) << bikeNames[bike];
    }
}

TEST(Bicycle, SetsOffStraightOnAnyHeading) {
    Ride ride(ridgeback);
    Object& spawned = ride.GetWorld().Instantiate("templates/bikes/ridgeback", {.position = Vec3{50, 0, 0}});
    spawned.SetRotation(Euler(0, 170, 0));
    ride.Step();
    ride.Hold("forward", true);
    ride.Step(2);
    EXPECT_NEAR(spawned.EulerAngles().y, 170, 1);
    // A heading of 170 degrees points almost along negative z, so setting off forwards lowers z.
    EXPECT_LT(spawned.Position().z, -2);
}

TEST(Bicycle, RecordsARideByTheKeysAndHopsWhenReleased) {
    Ride ride(ridgeback);
    auto& bicycle = static_cast<KelvoScripts::BicycleController&>(ride.Controller());
    // The ride is to be driven by the W key, so the touch controls are switched off first.
    bicycle.GetObject().Get<MobileController>()->SetEnabled(false);
    bicycle.wayPointSystem.recordingState = KelvoScripts::RecordingState::Record;
    bicycle.wayPointSystem.frameIncrement = 10;
    ride.Do("key W down");
    ride.RideFor(2);
    ASSERT_EQ(bicycle.wayPointSystem.Size(), 12u);
    // Index 11 is the last of the twelve points, and the held W shows in it as {0, 1}.
    EXPECT_EQ(bicycle.wayPointSystem.At(11).movement, (std::array{0, 1}));
    EXPECT_GT(bicycle.wayPointSystem.At(11).position.z, 2);

    bicycle.bunnyHopInputState = 1;
    ride.RideFor(0.5f);
    // The hop needs this order: 1 charges it, -1 lets it go for a single step, and 0 is the rest
    // state. Its height is read 0.2 seconds after the rest state returns.
    bicycle.bunnyHopInputState = -1;
    ride.Step();
    bicycle.bunnyHopInputState = 0;
    ride.RideFor(0.2f);
    EXPECT_GT(ride.Bike().position.y, 0.05f);
    ride.RideFor(0.5f);
    EXPECT_FALSE(bicycle.isBunnyHopping);
}

TEST(Bicycle, ItsGroundRaySeesTheGroundWhichTheDefaultMaskDoesNot) {
    for (const int bike : {alleycat, ridgeback}) {
        SCOPED_TRACE(bikeNames[bike]);
        Ride ride(bike);
        auto& bicycle = static_cast<KelvoScripts::BicycleController&>(ride.Controller());
        const auto ground = ride.GetWorld().Use<Physics>().Raycast({20, 5, 20}, -upAxis);
        ASSERT_TRUE(ground);
        EXPECT_TRUE(bicycle.layerGround.Holds(ground->collider->GetObject().Layer()));
        // A controller built on its own has the default mask, which lacks the ground's layer; the
        // bike in the world has to be given one that holds it.
        EXPECT_FALSE(KelvoScripts::BicycleController().layerGround.Holds(ground->collider->GetObject().Layer()));

        ride.StartAt({0, 4.5f, 0}, 0, 0);
        ride.Step();
        EXPECT_TRUE(bicycle.isAirborne);
        // The rider's IK is off while the bicycle is in the air and must come back with the
        // landing.
        EXPECT_FALSE(bicycle.iKHandler->IsEnabled());
        ride.RideFor(2);
        EXPECT_FALSE(bicycle.isAirborne);
        EXPECT_TRUE(bicycle.iKHandler->IsEnabled());
        EXPECT_TRUE(bicycle.neonLight->IsActive());
    }
}

TEST(Bicycle, AFaultyRecordingStopsTheLoad) {
    Ride ride(ridgeback);
    for (const char* recording : {R"({"frameIncrement": 0})", R"({"sprintInstructionSet": [true]})"}) {
        const std::string text = Format(
            R"({{"extends": "templates/bikes/ridgeback", "BicycleController": {{"wayPointSystem": {}}}}})", recording);
        EXPECT_THROW(ride.Build(text), ContentError) << recording;
    }
}

}  // namespace
}  // namespace brakvel
