/*
 * Checks the path tracker and the waypoint search, and how a route found by the search becomes the
 * path that the tracker follows. One scene holds a path, a graph and a vehicle with driver,
 * tracker and path finder. Tracker tests move the vehicle by hand and run one tracker frame for
 * each move; route tests call DriveToDestination, which picks waypoints, searches the graph and
 * loads the result into the tracker's container. Failed routes must leave path and mode as they
 * were.
 */
#include "game/driving/PathFinding.h"
#include "support/TestWorld.h"

namespace brakvel::Varne {
namespace {

/// A vehicle that is moved by hand, a straight path of 200 m along +z, and a graph in which Detour is the nearer
/// neighbour of A but the longer way to C.
struct Routes : testing::Test {
    Object& Named(std::string_view name) { return *scene.FindBelow(name); }
    waypoint& Point(std::string_view name) { return *Named(name).Get<waypoint>(); }
    // Joins the names along the route, which makes both the order and the absence of a route, an
    // empty string, easy to compare.
    std::string Way(std::string_view from, std::string_view to) {
        std::string names;
        for (const auto& point : graph.GetShortestPath(Point(from), Point(to))) names += point->Name();
        return names;
    }
    // Sets the vehicle's place and runs exactly one tracker frame, so that each call is one step
    // of progress.
    void MoveTo(float z) {
        tracker.GetObject().SetPosition({0, 0, z});
        tracker.OnFrame();
    }
    void CountLaps() {
        tracker.OnLapCompleted.Listen(scene, [this] { ++laps; });
        tracker.OnAllLapsCompleted.Listen(scene, [this] { ++runs; });
    }

    TestWorld t;
    // The container stands at z = 100 with points from -100 to 100, so in the world the path runs
    // from 0 to 200. From A to C the way over B is 10 + 10 = 20, and over Detour 8 + 20.6 = 28.6,
    // although Detour is the nearer first step.
    Object& scene = t.Make(R"({"children": {
        "Path": {"position": [0, 0, 100], "SplineContainer": {"splines": [{"points": [[0, -100], [0, 100]]}]}},
        "Graph": {"waypointSystem": {"waypoints": ["A", "B", "C", "Detour", "Island"]}, "children": {
            "A": {"waypoint": {"connections": ["Detour", "B"]}},
            "B": {"position": [0, 0, 10], "waypoint": {"connections": ["C"]}},
            "C": {"position": [10, 0, 10], "waypoint": {}},
            "Detour": {"position": [0, 0, -8], "waypoint": {"connections": ["C", "A"]}},
            "Island": {"position": [90, 0, 90], "waypoint": {}}
        }},
        "Vehicle": {
            "RigidBody": {"useGravity": false},
            "AIVehicleController": {"vehicleRigidbody": ".", "vehicleTransform": ".", "target": "Island"},
            "PathProgressTracker": {"aiVehicleController": ".", "pathContainer": "Path"},
            "PathFinding": {"waypointSystem": "Graph", "AIVehicleController": ".", "pathProgressTracker": "."}
        }
    }})");
    waypointSystem& graph = *scene.GetInTree<waypointSystem>();
    AIVehicleController& driver = *scene.GetInTree<AIVehicleController>();
    PathProgressTracker& tracker = *scene.GetInTree<PathProgressTracker>();
    int laps = 0, runs = 0;
};

TEST_F(Routes, LookAheadPointsWrapOnACircuitAndStopAtTheEndOfAnOpenPath) {
    const auto ahead = [&] { return glm::round(Vec4{tracker.A.z, tracker.B.z, tracker.C.z, tracker.D.z}); };
    // At this speed the four points lie 15, 25, 35 and 43 ahead. From 190 the first is at 205,
    // which wraps to 5 on the circuit of 200; on the open path, from 180, all but the first stop
    // at 200.
    driver.LocalVehiclevelocity = {0, 0, 8};
    tracker.progressDistance = 190;
    MoveTo(0);
    EXPECT_EQ(ahead(), Vec4(5, 15, 25, 33));
    tracker.loopCircuit = false;
    tracker.progressDistance = 180;
    MoveTo(0);
    EXPECT_EQ(ahead(), Vec4(195, 200, 200, 200));
    // The answer is 40 and not 47, so it is not an exact projection onto the path.
    EXPECT_NEAR(tracker.GetClosestPointOnCircuit({5, 0, 47}).z, 40, 0.01f);
}

TEST_F(Routes, ProgressClosesHalfTheGapAndNeverGoesBack) {
    // At z = 4 progress goes 0, 2, 3, 3.5, by half the remaining gap each time. Moving back to 1
    // leaves it at 3.5.
    for (const auto& [z, progress] : {std::pair{4.f, 2.f}, {4, 3}, {4, 3.5f}, {1, 3.5f}}) {
        MoveTo(z);
        EXPECT_NEAR(tracker.progressDistance, progress, 0.001f);
    }
}

TEST_F(Routes, ACircuitCountsItsLapsAndBeginsAgain) {
    CountLaps();
    for (const int next : {2, 3, 1}) {
        // From 199 half the gap to 202 leads to 200.5, which wraps to 0.5 and ends the lap. After
        // the third lap the count returns to 1 and the run is reported once.
        tracker.progressDistance = 199;
        MoveTo(202);
        EXPECT_NEAR(tracker.progressDistance, 0.5f, 0.001f);
        EXPECT_EQ(tracker.currentLap, next);
    }
    EXPECT_EQ(std::pair(laps, runs), std::pair(3, 1));
}

TEST_F(Routes, AnOpenPathCompletesItsLapOnce) {
    CountLaps();
    tracker.loopCircuit = false;
    tracker.totalLaps = 1;
    // The vehicle stays beyond the end for many frames, and the lap must not be reported again in
    // each of them.
    for (int frame = 0; frame < 30; ++frame) MoveTo(205);
    EXPECT_EQ(std::pair(laps, runs), std::pair(1, 1));
}

TEST_F(Routes, ATrackerWithoutAContainerOrASplineDisablesItself) {
    // The first has no container at all; the second names the object's own container, which holds
    // no spline.
    for (const char* container : {"null", "\".\""}) {
        const Object& lost =
            t.Make(Format(R"({{"SplineContainer": {{}}, "PathProgressTracker": {{"pathContainer": {}}}}})", container));
        EXPECT_FALSE(lost.Get<PathProgressTracker>()->IsEnabled());
    }
    EXPECT_EQ(t.log.Count("No spline container is assigned"), 1);
    EXPECT_EQ(t.log.Count("holds no spline"), 1);
}

TEST_F(Routes, TheSearchFindsTheShortestChainOfOneWayConnections) {
    EXPECT_EQ(Way("A", "C"), "ABC");
    // Connections lead one way, and none leaves C.
    EXPECT_EQ(Way("C", "A"), "");
    EXPECT_EQ(Way("A", "A"), "A");
    // A and B are both 5 away; A, which is listed first, wins the tie.
    EXPECT_EQ(graph.GetNearestWaypoint({0, 0, 5}), &Point("A"));
    // Nothing here takes B off the list or out of A's connections, so the search itself has to
    // pass over a destroyed waypoint.
    Named("B").Destroy();
    t.Run();
    EXPECT_EQ(Way("A", "C"), "ADetourC");
}

TEST_F(Routes, ARouteIsLoadedIntoTheTrackersContainer) {
    // Stops the car and gives the tracker some progress, both of which the new route has to undo.
    driver.StopVehicleAndDisableSteering();
    MoveTo(4);
    driver.DriveToDestination({12, 0, 12});
    EXPECT_EQ(driver.AiMode, Ai_Mode::PathFollow);
    EXPECT_FALSE(driver.stopVehicle);
    EXPECT_EQ(tracker.pathContainer->First()->Knots().size(), 3u);
    EXPECT_EQ(tracker.progressDistance, 0);
    // The waypoints are world positions but the container stands at z = 100. The route must be
    // converted to its local space, or the end would not lie on C.
    EXPECT_LT(Distance(tracker.GetSplinePoint(tracker.splineLength), {10, 0, 10}), 0.01f);
}

TEST_F(Routes, WithoutARouteTheVehicleKeepsItsPathAndMode) {
    // The nearest waypoint is Island, which no connection reaches. The second call fails for
    // another reason, an empty graph, and each failure logs one error.
    driver.DriveToDestination({90, 0, 90});
    graph.waypoints.clear();
    driver.DriveToDestination({10, 0, 10});
    EXPECT_EQ(t.log.LinesAt(Log::Level::error).size(), 2u);
    EXPECT_EQ(driver.AiMode, Ai_Mode::TargetFollow);
    EXPECT_NEAR(tracker.pathContainer->First()->Length(), 200, 0.01f);
}

TEST_F(Routes, ARouteOfOneWaypointYieldsNoNaN) {
    CountLaps();
    driver.GetObject().SetPosition({1, 0, 1});
    driver.DriveToDestination({-1, 0, 0});  // beside A, off its streets: the route neither leaves A nor has length
    t.Run(0.2f);
    // A route without length is complete at once, but it must not count a further lap in every
    // frame.
    EXPECT_EQ(laps, 1);
    const Vec3 outputs{driver.accelerationInput, driver.steerInput, tracker.progressDistance};
    // One NaN or infinite component makes the length not finite, so a single check covers the
    // whole vector.
    for (const Vec3& value : {tracker.A, tracker.D, tracker.progressRight, driver.pathTarget->Forward(), outputs})
        EXPECT_TRUE(std::isfinite(Length(value)));
}

TEST_F(Routes, TheAuthoringToolsGroundPickAndRenameWaypoints) {
    t.Make(R"({"position": [0, -3, 0], "BoxCollider": {"size": [40, 2, 40]}})");
    // Held by reference because the renaming below would defeat a search by name.
    waypoint &grounded = Point("B"), &overNothing = Point("Island");
    graph.AlignWaypointsToGround();
    // The box's top is at -3 + 1 = -2 and reaches 20 to each side. B stands above it and comes
    // down, while Island at 90 has no ground below and keeps its height.
    EXPECT_NEAR(grounded.Position().y, -2, 0.01f);
    EXPECT_EQ(overNothing.Position().y, 0);
    // A point 4 away still picks the waypoint, and one 5 away does not.
    EXPECT_EQ(graph.GetWaypointAtPosition({90, 0, 94}), &overNothing);
    EXPECT_EQ(graph.GetWaypointAtPosition({90, 0, 95}), nullptr);
    graph.RenameWaypoints();
    // Numbering starts at 0 in the order of the list, so B, the second, becomes 1.
    EXPECT_EQ(grounded.Name(), "Waypoint 1");
}

}  // namespace
}  // namespace brakvel::Varne
