/*
 * Checks what throws the rider, what ends a run without a throw, and what a bike must survive. The
 * tests place a bike before a wall, a kerb or a drop, or raise a wheel, then watch the crash state
 * and GameManager's stop flag. StartAt clears a finished run, which is why one test can crash or
 * get stuck several times in a row.
 */
#include "Ride.h"
#include "game/ads/AdsManager.h"
#include "game/run/GameManager.h"

namespace brakvel {
namespace {

// Forward is positive z, so a bike at yaw 0 meets the wall head on from here.
constexpr Vec3 beforeTheWall{-200, 0, 144};

using Crash = EachBike;
FOR_EACH_BIKE(Crash);

TEST_P(Crash, TheWallThrowsTheRiderAtSpeedButNotAtACrawl) {
    ride.StartAt(beforeTheWall, 0, 5);
    ride.RideFor(3);
    EXPECT_FALSE(ride.Crashed());

    for (const float speed : {15.f, 35.f}) {
        // The fast runs begin 4 metres further back than the slow one above.
        ride.StartAt(beforeTheWall - forwardAxis * 4.f, 0, speed);
        ride.RideFor(4);
        ASSERT_TRUE(ride.Crashed()) << speed;
        EXPECT_TRUE(ride.Status().instantiatedRagdoll);
        EXPECT_TRUE(GameManager::Instance->isStop);
        // The thrown bike must come to rest on the ground and not sink through it.
        EXPECT_GT(ride.Bike().position.y, -0.5f);
    }
}

TEST_P(Crash, AWallMetAtAnAngleThrowsTheRiderButOneThatIsGrazedDoesNot) {
    for (const auto& [yaw, throws] : {std::pair{-30.f, true}, {55.f, true}, {82.f, false}}) {
        // Starting 5 metres back along the heading aims every run at the same point of the wall.
        // At yaw -30 that puts the start at z = 148.5 - 4.33 = 144.17; at 82 the bike runs almost
        // alongside the wall.
        ride.StartAt(Vec3{-200, 0, 148.5f} - Euler(0, yaw, 0) * forwardAxis * 5.f, yaw, 15);
        ride.RideFor(1.5f);
        EXPECT_EQ(ride.Crashed(), throws) << yaw;
    }
}

TEST_P(Crash, PushingAgainstTheWallAtAnyAngleEndsTheRunAsStuck) {
    for (const float yaw : {0.f, -25.f, 65.f}) {
        ride.StartAt({-200, 0, 147}, yaw, 1);
        ride.Hold("forward", true);
        // RideUntil returns its limit when nothing happens, so a run that never stops gives 10 and
        // fails the range.
        ExpectWithin(Format("stuckAt{}", yaw), ride.RideUntil(10, [] { return GameManager::Instance->isStop; }), 5, 8);
        ride.RideFor(0.5f);
        EXPECT_TRUE(ride.Shows("STUCK")) << yaw;
    }
}

// Circling keeps the bike near one spot for long, which must not be taken for being stuck.
TEST_P(Crash, ALongTurnAtFullLeanIsNotStuck) {
    ride.StartAt({0, 0, 700}, 0, 18);
    ride.Hold("forward", true);
    ride.Hold("right", true);
    ride.RideFor(8);
    EXPECT_FALSE(GameManager::Instance->isStop);
}

TEST_P(Crash, KerbsAreRiddenOverAtAnySpeed) {
    // The kerb reaches from z = 17 to 23 and is 0.15 high, so the bike starts 3 metres before it
    // and has passed it well before z = 32.
    ride.Build(R"({"layer": "ground", "position": [0, 0.075, 20], "BoxCollider": {"size": [60, 0.15, 6]}})");
    for (const auto& [speed, yaw] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {24.f, 0.f}, {20.f, 70.f}}) {
        ride.StartAt({-20, 0, 14}, yaw, speed);
        ride.Hold("forward", true);
        float height = 0;
        ride.RideUntil(6, [&] {
            height = std::max(height, ride.Bike().position.y);
            return ride.Bike().position.z > 32;
        });
        EXPECT_GT(ride.Bike().position.z, 32) << speed;
        // The lower bound proves that the bike climbed the kerb, the upper one that it wasn't
        // flung into the air.
        ExpectWithin(Format("kerbHeight{}", speed), height, 0.05f, 0.7f);
        ExpectWithin(Format("kerbSwerve{}", speed), ride.Bike().yaw - yaw, -12, 12);
        EXPECT_FALSE(ride.Crashed()) << speed;
    }
}

TEST_P(Crash, ASteepWheelieAndAShortStoppieComeDownAgain) {
    ride.StartAt({0, 0, 0}, 0, 12);
    ride.Hold("forward", true);
    ride.TapWheelie(2);
    ride.Hold("wheelie", true);
    ride.RideUntil(3, [&] { return ride.Pitch() > 60; });
    ride.Hold("wheelie", false);
    ride.Hold("forward", false);
    // The brake brings the nose down, and is let go at 20 degrees so that it doesn't tip the bike
    // onwards.
    ride.RideFor(5, [&] { ride.Hold("backward", ride.Pitch() > 20); });
    EXPECT_FALSE(ride.Crashed());
    EXPECT_NEAR(ride.Pitch(), 0, 5);

    ride.StartAt({0, 0, 0}, 0, 20);
    ride.Hold("reverseWheelie", true);
    ExpectWithin("stoppie", ride.RideUntil(3, [&] { return ride.Pitch() < -12; }), 0.1f, 1.2f);
    ride.Hold("reverseWheelie", false);
    ride.RideFor(4);
    EXPECT_FALSE(ride.Crashed());
    EXPECT_NEAR(ride.Pitch(), 0, 5);
}

TEST(Fall, OffTheWorldThrowsTheRider) {
    Ride ride(sparrow);
    ride.StartAt({0, -15, 0}, 0, 0);
    EXPECT_FALSE(ride.Crashed());
    ride.RideFor(3);
    EXPECT_TRUE(ride.Crashed());
}

TEST(Fall, ALearnersBicycleIsSetUprightInstead) {
    for (const int bike : {alleycat, ridgeback}) {
        Ride ride(bike);
        AdsManager::instance->isDoneTut = false;
        // This speed at the same wall throws the rider in the crash test above; here the tutorial
        // isn't done, and the bicycle has to end upright on the ground.
        ride.StartAt(beforeTheWall, 0, 15);
        ride.RideFor(3);
        EXPECT_FALSE(ride.Crashed()) << bikeNames[bike];
        EXPECT_NEAR(ride.Bike().roll, 0, 3) << bikeNames[bike];
        EXPECT_NEAR(ride.Bike().position.y, 0, 0.1f) << bikeNames[bike];
    }
}

// A new player may skip to a dirt or police run, whose motorbike is free to go over though nothing is stored yet.
TEST(Fall, ANewPlayersMotorbikeThatGoesOverInADirtRunThrowsTheRider) {
    Ride ride(sparrow);
    AdsManager::instance->isDoneTut = false;
    ride.StartAt({0, 0, 0}, 0, 12);
    ride.Hold("forward", true);
    ride.Hold("wheelie", true);
    // A result below the limit means that the crash did happen.
    EXPECT_LT(ride.RideUntil(8, [&] { return ride.Crashed(); }), 8);
    ride.RideFor(1.5f);
    EXPECT_TRUE(ride.Shows("CRASHED"));
}

TEST(Fall, ARiderWhoIsPutBackRidesOn) {
    Ride ride(sparrow);
    ride.Status().dislodged = true;
    ride.RideFor(0.3f);
    // The handle is kept from before the rider is put back, so that it can show afterwards that
    // the ragdoll is gone.
    const Handle<Object> ragdoll = ride.Status().instantiatedRagdoll;
    EXPECT_FALSE(ride.Controller().IsEnabled());

    ride.Status().dislodged = false;
    // Place is used because StartAt would tap the reset button after a crash, whereas here
    // clearing the flag alone must bring the rider back.
    ride.Place({0, 0, 0}, 0, 10);
    ride.RideFor(2);
    EXPECT_FALSE(ragdoll);
    EXPECT_GT(ride.Bike().position.z, 15);
    EXPECT_NEAR(ride.Bike().roll, 0, 2);
}

}  // namespace
}  // namespace brakvel
