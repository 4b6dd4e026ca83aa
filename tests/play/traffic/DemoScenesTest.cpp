/*
 * Tries the demo scenes of the self-driving car: going to places clicked on a map, following a
 * target that moves, and measuring the turning circle. The map tests open the map, hold Control
 * down and click on points of the world through ClickOn, then step the game until the car has
 * arrived or come to rest.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/driving/AIVehicleController.h"
#include "support/Play.h"

namespace brakvel::Varne {
namespace {

// Finds the pixel where the main camera shows the place. The camera's y and the pointer's run in
// opposite directions, so on a screen 720 high a y of 100 becomes 620. A step after each half puts
// the press and the release in different frames.
void ClickOn(Play& play, const Vec3& place) {
    const Vec3 pixel = Camera::Main(play.GetWorld())->WorldToScreen(place);
    for (const char* action : {"down", "up"}) {
        play.Do(Format("pointer {} {} {}", action, pixel.x, play.GetWorld().screenSize.y - pixel.y));
        play.Step();
    }
}

TEST(DemoScenes, TheCarDrivesToEachPlaceThatIsClickedWithControlOnTheMap) {
    Play play({.scene = "DemoPathFinding"});
    const Object& car = *play.GetWorld().FindNamed("Car");
    // Asks for the speed as well, since the car may still be rolling when the controller has
    // decided to stop.
    const auto hasStopped = [&] {
        return car.Get<AIVehicleController>()->stopVehicle && car.Get<RigidBody>()->Speed() < 0.2f;
    };

    // First a click with Control but without the map, then one with the map but without Control.
    play.Do("key Left Ctrl down");
    ClickOn(play, {0, 0, 0});
    play.Do("key Left Ctrl up");
    play.Tap("setDestination");
    play.Step(1);
    ClickOn(play, {0, 0, 0});
    play.Step(1);
    EXPECT_TRUE(hasStopped()) << "a click without Control, or without the map, does nothing";

    play.Do("key Left Ctrl down");
    for (const Vec3& place : {Vec3{60, 0, 22}, {-54, 0, 44}, {28, 0, -50}, {-30, 0, 0}, {0, 0, 25}, {0, 0, -50}}) {
        SCOPED_TRACE(Format("to {}, {}", place.x, place.z));
        ClickOn(play, place);
        // The marker shows that the click landed where it was meant to, before the car is given
        // its 50 seconds to get there.
        EXPECT_LT(Distance(play.GetWorld().FindNamed("Destination")->Position(), place), 0.5f);
        ASSERT_TRUE(play.Until(hasStopped, 50));
        EXPECT_LT(Distance(car.Position(), place), 6);
    }
    play.Tap("closeMap");
    EXPECT_TRUE(play.CanReach("setDestination"));
}

TEST(DemoScenes, TheCarStopsAtAPlaceBetweenWaypointsWhicheverSideItComesFrom) {
    Play play({.scene = "DemoPathFinding"});
    const Object &car = *play.GetWorld().FindNamed("Car"), &goal = *play.GetWorld().FindNamed("Destination");
    const auto stopsAtTheGoal = [&] {
        const Vec3 from = car.Position();
        ASSERT_TRUE(play.Until(
            [&] { return car.Get<AIVehicleController>()->stopVehicle && car.Get<RigidBody>()->Speed() < 0.2f; }, 50));
        EXPECT_LT(Distance(car.Position(), goal.Position()), 2)
            << Format("from {:.1f}, {:.1f} to {:.1f}, {:.1f}: stopped at {:.1f}, {:.1f}", from.x, from.z,
                      goal.Position().x, goal.Position().z, car.Position().x, car.Position().z);
    };
    play.Tap("setDestination");
    play.Step(1);
    play.Do("key Left Ctrl down");
    // Given in pixels, unlike the other clicks. The check on z below makes sure that it still
    // falls on the intended spot of the map.
    play.Do("pointer down 722 600");
    play.Step();
    play.Do("pointer up 722 600");
    play.Step();
    ASSERT_NEAR(goal.Position().z, -38.3f, 0.1f);
    stopsAtTheGoal();  // behind the car, short of the waypoint nearest to it

    // Ahead, short of the nearest waypoint; past the last waypoint, round a corner; back along the same street.
    for (const Vec3& place : {Vec3{0, 0, -12}, {12, 0, 0}, {-18, 0, 0}}) {
        ClickOn(play, place);
        stopsAtTheGoal();
    }
}

TEST(DemoScenes, TheCarSetsOffFromRestTowardsAPlaceDeadAheadAndThenOneDeadBehind) {
    Play play({.scene = "DemoPathFinding"});
    const Object& car = *play.GetWorld().FindNamed("Car");
    play.Tap("setDestination");
    play.Do("key Left Ctrl down");
    for (const Vec3& place : {Vec3{0, 0, 20}, {0, 0, -20}}) {
        SCOPED_TRACE(Format("to {}, {}", place.x, place.z));
        // Sideways part of the direction to the place, in the car's own frame: below 0.01 it lies
        // within about 0.6 degrees of straight ahead or straight behind, so neither side is the
        // obvious one to steer to.
        ASSERT_LT(std::abs(car.DirectionToLocal(Normalized(place - car.Position())).x), 0.01f);
        ClickOn(play, place);
        EXPECT_TRUE(play.Until([&] { return Distance(car.Position(), place) < 6; }, 50));
        play.Step(3);
    }
}

TEST(DemoScenes, TheCarCatchesItsTargetWhichMovesOnTwoSecondsLater) {
    Play play({.scene = "DemoTargetFollow"});
    const Object &car = *play.GetWorld().FindNamed("Car"), &target = *play.GetWorld().FindNamed("Target");
    for (int round = 0; round < 8; ++round) {
        // A copy, as the target itself will have moved by the end of the round.
        const Vec3 place = target.Position();
        SCOPED_TRACE(Format("to {}, {}", place.x, place.z));
        ASSERT_TRUE(play.Until([&] { return Distance(car.Position(), place) < 5; }, 40));
        // Just short of the two seconds, when the target must still be exactly where it was
        // caught.
        play.Step(1.9f);
        EXPECT_EQ(target.Position(), place);
        ASSERT_TRUE(play.Until([&] { return target.Position() != place; }, 10));
    }
}

TEST(DemoScenes, TheMeasuredTurningRadiusIsTheOneThatTheDriverCountsOn) {
    Play play({.scene = "DemoTurnRadius"});
    play.Step(6);
    const float radius = play.Get("TurnRadiusAssistant.turnRadius").AsFloat();
    EXPECT_NEAR(radius, play.Get("AIVehicleController.TurnRadius").AsFloat(), 0.3f);
    // The label has to show the same measurement to two decimals: 5.678 would read "5.68 m".
    EXPECT_TRUE(play.Shows(Format("{:.2f} m", radius)));
}

}  // namespace
}  // namespace brakvel::Varne
