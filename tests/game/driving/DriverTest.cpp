/*
 * Checks the AI driver's choices one frame at a time, without physics moving the car. Rig sets a
 * speed, calls the tracker and the driver by hand, and offers both the raw decisions and the
 * outputs that remain after smoothing, stops and overrides. The tables cover targets, paths and
 * obstacles, with a new Rig for each row because the driver carries state from frame to frame. The
 * later tests use that state on purpose, such as the time spent stuck.
 */
#include "game/driving/AIVehicleController.h"
#include "game/driving/PathProgressTracker.h"
#include "support/TestWorld.h"

namespace brakvel::Varne {
namespace {

// The expected values depend on this step: eased is 1 - 2 * 0.02 = 0.96.
constexpr float frame = 0.02f;
constexpr float eased = 1 - 2 * frame;  // the throttle's share that is left when the target is far off the nose

/// A driver at the origin, facing +z, whose body is given a speed but is held in place.
struct Rig {
    Rig() { driver.SetTarget(target); }

    // The tracker comes first, so that the driver steers by this frame's points on the path. No
    // physics step follows, which keeps the car at the origin whatever its speed; a negative speed
    // means rolling back.
    void Frame(float speed) {
        vehicle.Get<RigidBody>()->SetVelocity({0, 0, speed});
        t.world.time.delta = frame;
        if (driver.pathProgressTracker) driver.pathProgressTracker->OnFrame();
        driver.OnFrame();
        driver.OnLateFrame();
    }
    // Puts up a box 2 high and 0.4 deep; the yaw, in degrees, turns the face that a sensor ray
    // meets.
    void Post(const Vec3& position, float width = 0.4f, float yaw = 0) {
        t.Make(Format(R"({{"BoxCollider": {{"size": [{}, 2, 0.4]}}}})", width),
               {.position = position, .rotation = Euler(0, yaw, 0)});
    }
    // Each point is a pair of x and z. The path is open, so the driver has to deal with its end,
    // and the tracker gets its fields before SetPath uses the path.
    void FollowPath(std::string_view points) {
        Object& path =
            t.Make(Format(R"({{"SplineContainer": {{"splines": [{{"points": {}, "cornerRadius": 1}}]}}}})", points));
        driver.pathProgressTracker = vehicle.Add<PathProgressTracker>([&](PathProgressTracker& tracker) {
            tracker.aiVehicleController = driver;
            tracker.pathContainer = path.Get<SplineContainer>();
            tracker.loopCircuit = false;
        });
        driver.SetPath(*path.Get<SplineContainer>());
    }
    Vec3 Decisions() const { return {driver.accelerationInputAi, driver.steerInputAi, driver.handBrakeInputAi}; }
    Vec3 Outputs() const { return {driver.GetAccelerationInput(), driver.GetSteerInput(), driver.GetHandBrakeInput()}; }

    TestWorld t;
    Object& target = t.Make(R"({"position": [1, 0, 100]})");
    // The driver is disabled so that only Frame runs it. The three front sensors look along z from
    // x = -1, 0 and 1, and the side sensor looks 45 degrees to the right from x = 2.
    Object& vehicle = t.Make(R"({
        "RigidBody": {"useGravity": false},
        "AIVehicleController": {
            "enabled": false, "vehicleRigidbody": ".", "vehicleTransform": ".", "sensorLength": 10, "roadWidth": 6,
            "ObstacleLayers": ["default"], "sideSensors": [{"sensorPoint": "Side"}],
            "frontSensors": [{"sensorPoint": "Left"}, {"sensorPoint": "Centre"}, {"sensorPoint": "Right"}]
        },
        "children": {
            "Left": {"position": [-1, 0, 0]}, "Centre": {}, "Right": {"position": [1, 0, 0]},
            "Side": {"position": [2, 0, 0], "rotation": [0, 45, 0]}
        }
    })");
    AIVehicleController& driver = Started(*vehicle.Get<AIVehicleController>());

    // Starts the driver while the members are being initialised, so that it is ready when the
    // constructor's body sets the target. It is static because the Rig is not yet complete at that
    // point.
    static AIVehicleController& Started(AIVehicleController& driver) {
        driver.OnStart();
        return driver;
    }
};

// Compares throttle, steer and handbrake together: the distance between the two vectors has to be
// below 0.01.
testing::AssertionResult Near(const Vec3& actual, const Vec3& wanted) {
    if (Distance(actual, wanted) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("throttle {}, steer {}, handbrake {}", actual.x, actual.y, actual.z);
}

TEST(Driver, HeadsForATarget) {
    // Steer is the sideways share of the direction: a target at (-30, 40) is 50 away, so it is -30
    // / 50 = -0.6. Targets beside the car that lie inside its turning circle cannot be reached
    // forwards, so it backs up with the opposite lock. With 8 left to go, a speed of 14 brakes
    // fully, 12 by half, and 8 not at all.
    const struct {
        const char* what;
        Vec3 target;
        float speed;
        Vec3 decisions;
    } cases[] = {
        {"ahead left", {-30, 0, 40}, 5, {eased, -0.6f, 0}},
        {"ahead, not yet rolling", {30, 0, 40}, 0, {eased, 0, 0}},
        {"inside the right circle", {3, 0, 1}, 0, {-eased, -1, 0}},
        {"inside the left circle", {-3, 0, 1}, 0, {-eased, 1, 0}},
        {"near behind", {6, 0, -8}, -1, {-eased, 0.6f, 0}},
        {"far behind, rolling back", {12, 0, -16}, -1, {-eased, -1, 0}},
        {"far behind, rolling on", {12, 0, -16}, 1, {-eased, 0, 0}},
        {"dead ahead, from rest", {0, 0, 40}, 0, {1, 0, 0}},
        {"dead behind, from rest", {0, 0, -10}, 0, {-eased, 0, 0}},
        {"dead behind, rolling back", {0, 0, -20}, -1, {-eased, -1, 0}},
        {"much too fast", {0.01f, 0, 8}, 14, {-1, 0, 0}},
        {"a little too fast", {0.01f, 0, 8}, 12, {-0.5f, 0, 0}},
        {"slow enough", {0.01f, 0, 8}, 8, {1, 0, 0}},
        {"there", {0, 0, 1}, 1, {0, 0, 1}},
        {"there, rolling back", {0, 0, 1}, -2, {1, 0, 1}},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.target.SetPosition(each.target);
        rig.Frame(each.speed);
        EXPECT_TRUE(Near(rig.Decisions(), each.decisions)) << each.what;
        // A car that has arrived stands still on purpose. If the stuck check stayed on together
        // with the handbrake, it would take this for being stuck and back away.
        EXPECT_EQ(rig.driver.useReverseIfStuck, each.decisions.z == 0) << each.what;
    }
}

TEST(Driver, SlowsDownForBendsOnAPath) {
    const char* rightAngle = "[[0.01, 0], [0.01, 25], [99, 25]]";
    const char* mildBend = "[[0.01, 0], [0.01, 25], [31, 125]]";
    // For the right angle 25 ahead, 18 is too fast and 14 is not. The path to (60, 80) asks for a
    // steer of 60 / 100 = 0.6, with the handbrake at speed 11, but for no steering while the car
    // rolls back. A path that ends 20 ahead brakes a car at 25, and a path of one point stops it.
    const struct {
        const char* path;
        float speed;
        Vec3 decisions;
    } cases[] = {
        {rightAngle, 18, {-1, 0, 0}},
        {rightAngle, 14, {1, 0, 0}},
        {mildBend, 12, {0, 0, 0}},
        {mildBend, 18, {1, 0, 0}},
        {"[[0, 0], [60, 80]]", 11, {1, 0.6f, 1}},
        {"[[0, 0], [60, 80]]", -1, {1, 0, 0}},
        {"[[0.01, 0], [0.01, 20]]", 25, {-1, 0, 0}},
        {"[[0, 0]]", 5, {-1, 0, 1}},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.FollowPath(each.path);
        rig.Frame(each.speed);
        EXPECT_TRUE(Near(rig.Decisions(), each.decisions)) << each.path << " at " << each.speed;
    }
}

TEST(Driver, SteersRoundWhatItsSensorsSee) {
    // The path used below runs to (20, 199), about 200 away, so following it gives 20 / 200 = 0.1.
    // Any other steer must come from a sensor.
    constexpr float pathSteer = 0.1f;
    // A post in front of an outer sensor sends the car to the other side; one straight ahead sends
    // it the way its face is turned. A post at 12 counts at speed 5 although sensorLength is 10,
    // so the reach grows with speed. Both side posts lie on the side ray, where x = z + 2, but
    // only the one at x = 2.8 is within half the road width of 6.
    const struct {
        const char* what;
        Vec3 position;
        float width, yaw, speed, steer;
    } cases[] = {
        {"on the left", {-1, 0, 12}, 0.4f, 0, 5, 1},
        {"on the right", {1, 0, 12}, 0.4f, 0, 5, -1},
        {"ahead, facing right", {0, 0, 12}, 5, -20, 5, 1},
        {"ahead, facing left", {0, 0, 12}, 0.4f, 20, 5, -1},
        {"beside, where it is turning", {2.8f, 0, 0.8f}, 0.4f, 0, 5, 0},
        {"beside, off the road", {10, 0, 8}, 0.4f, 0, 5, pathSteer},
        {"beyond the rays", {1, 0, 16}, 0.4f, 0, 5, pathSteer},
        {"seen, but not yet near", {1, 0, 27}, 0.4f, 0, 20, pathSteer},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.FollowPath("[[0, 0], [20, 199]]");
        rig.Post(each.position, each.width, each.yaw);
        rig.Frame(each.speed);
        EXPECT_NEAR(rig.driver.steerInput, each.steer, 0.01f) << each.what;
    }
}

TEST(Driver, EvadesOnTheWayToATargetOnlyWhileItIsHidden) {
    Rig rig;
    // Stands before the right sensor but not in the way of the target: at z = 12 the line to (1,
    // 100) passes x = 0.12, and the post begins at 0.8. The steer therefore stays at 1 / 100.
    rig.Post({1, 0, 12});
    rig.Frame(5);
    EXPECT_NEAR(rig.driver.steerInput, 0.01f, 0.001f);
    // Stands on that line, which passes x = 0.5 at z = 50, so the target is hidden and the driver
    // now evades the first post to the left.
    rig.Post({0.5f, 0, 50});
    rig.Frame(31);
    EXPECT_TRUE(Near(rig.Outputs(), {-1, -1, 0}));
}

TEST(Driver, SmoothsOnlyAForwardThrottleAndYieldsToAnOverride) {
    Rig rig;
    rig.Frame(0);
    EXPECT_FLOAT_EQ(rig.driver.accelerationInput, 0.1f);
    rig.Frame(0);
    // Each frame closes a tenth of the gap to full throttle: 0.1, then 0.1 + 0.9 / 10 = 0.19.
    EXPECT_FLOAT_EQ(rig.driver.accelerationInput, 0.19f);
    rig.driver.OverrideInput(0.1f, 1, 0.5f);
    rig.Frame(0);
    EXPECT_EQ(rig.Outputs(), Vec3(0.1f, 1, 0.5f));
    rig.driver.ResetInputOverride();
    rig.driver.StopVehicleAndDisableSteering();
    // Braking is not smoothed: the full -1 is there in one frame. At 1.2 the stop still brakes,
    // while at 1, below, the handbrake takes over.
    rig.Frame(1.2f);
    EXPECT_EQ(rig.Outputs(), Vec3(-1, 0, 0));
    rig.driver.StopVehicleButAllowSteering();
    rig.Frame(1);
    EXPECT_TRUE(Near(rig.Outputs(), {0, 0.01f, 1}));
    EXPECT_GT(rig.driver.steerInput, 0);
}

TEST(Driver, BacksOutWhenStuckThenBrakesTheRollAndDrivesOn) {
    Rig rig;
    rig.target.SetPosition({20, 0, 100});
    // Keeps one speed for a while and returns the last decision, so that the driver's timers add
    // up across the calls.
    const auto run = [&](float seconds, float speed) {
        for (float time = 0; time < seconds; time += frame) rig.Frame(speed);
        return rig.Decisions();
    };
    // At a speed of 0.5 with full throttle the car counts as stuck after 1.4 to 1.6 s, and then
    // backs out with the wheels straight.
    EXPECT_EQ(run(1.4f, 0.5f).x, 1);
    EXPECT_EQ(run(0.2f, 0.5f), Vec3(-1, 0, 0));
    EXPECT_EQ(run(1.3f, -3), Vec3(-1, 0, 0));
    // The backing has ended, but the car still rolls at -3, so forward throttle now serves as a
    // brake. The driver remains in its reversing state, without steering, until the roll is over.
    EXPECT_EQ(run(3, -3), Vec3(1, 0, 0));
    EXPECT_TRUE(rig.driver.isTakingReverse);
    // Driving on starts the stuck time afresh: another 1.4 s pass before the last call sees it
    // back out again.
    EXPECT_GT(run(1.4f, 0.5f).y, 0);
    EXPECT_EQ(run(0.2f, 0.5f).x, -1);
}

TEST(Driver, IdlesAndSaysWhyWithoutATargetOrATracker) {
    Rig rig;
    // Leaves some throttle and steer behind, so that the zeros below prove that a missing target
    // clears them.
    rig.Frame(5);
    rig.driver.target = nullptr;
    rig.Frame(5);
    EXPECT_EQ(rig.Outputs(), Vec3{0});
    rig.driver.switchAiMode(1);
    rig.Frame(5);
    rig.driver.DriveToDestination({});
    for (const char* missing : {"target is", "pathProgressTracker component is", "pathfinding component is"})
        EXPECT_EQ(rig.t.log.Count(std::string(missing) + " missing on vehicle"), 1) << missing;
}

}  // namespace
}  // namespace brakvel::Varne
