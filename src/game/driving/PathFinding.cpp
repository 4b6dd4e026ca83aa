/*
 * Turns a destination into a drivable spline: the waypoints nearest to the vehicle and to the
 * destination are joined by the shortest route, and a spline through it is copied into the
 * tracker's container. The tracker measures its splineLength only in Restart, so loading a path
 * does not update that length.
 */
#include "game/driving/PathFinding.h"

#include "engine/core/Log.h"

namespace brakvel::Varne {

BRAKVEL_COMPONENT(PathFinding);

void PathFinding::Describe(Fields& fields) {
    REQUIRED(waypointSystem);
    REQUIRED(AIVehicleController);
    REQUIRED(pathProgressTracker);
    STATE(waypoints);
}

bool PathFinding::FindPath(const Vec3& destination) {
    waypoint* start = waypointSystem->GetNearestWaypoint(AIVehicleController->vehicleTransform->Position());
    waypoint* goal = waypointSystem->GetNearestWaypoint(destination);
    // Both searches go over the same waypoints, so a start that was found means that goal is not
    // null either.
    Route route = start ? waypointSystem->GetShortestPath(*start, *goal) : Route{};
    if (route.empty()) {
        Log::Error("{} has no route to ({}, {}, {})", Name(), destination.x, destination.y, destination.z);
        return false;
    }
    waypoints = std::move(route);
    return SetPath(waypointSystem->CreateSplineToDestination(waypoints, destination));
}

bool PathFinding::SetPath(const Spline& path) {
    SplineContainer* container = pathProgressTracker->pathContainer.Get();
    if (!container) {
        Log::Error("No spline container is assigned to {}", Name());
        return false;
    }
    Spline& spline = container->First() ? *container->First() : container->splines.emplace_back();
    spline.Clear();
    // Knots are stored relative to the container: with it at x = 10, a knot at x = 12 is kept as
    // 2.
    for (const Spline::Knot& knot : path.Knots()) spline.Add({knot.position - container->GetObject().Position()});
    spline.AutoSmooth();
    return true;
}

}  // namespace brakvel::Varne
