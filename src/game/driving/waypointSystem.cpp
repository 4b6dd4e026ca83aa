/*
 * Searches a graph of one-way waypoint connections and turns the routes into splines.
 * GetNearestWaypoint supplies the two ends, GetShortestPath joins them, and
 * CreateSplineToDestination fits the end of the route to the real destination. The remaining
 * operations tidy the waypoints themselves: they drop them to the ground, find one by position and
 * number them.
 */
#include "game/driving/waypointSystem.h"

#include "engine/core/Format.h"
#include "engine/physics/Physics.h"

namespace brakvel::Varne {

namespace {

constexpr float groundSearchDepth = 1000;  // metres

std::vector<Vec3> Positions(const Route& route) {
    std::vector<Vec3> points;
    for (const auto& point : route) points.push_back(point->Position());
    return points;
}

}  // namespace

BRAKVEL_COMPONENT(waypoint);
BRAKVEL_COMPONENT(waypointSystem);

void waypointSystem::Describe(Fields& fields) {
    FIELD(waypoints);
    FIELD(editMode);
    FIELD(handleSize);
    OPERATION(AlignWaypointsToGround);
    OPERATION(RenameWaypoints);
}

// Skips empty entries and returns null when no other is left. Of two equally near, the earlier in
// the list wins.
waypoint* waypointSystem::GetNearestWaypoint(const Vec3& position) const {
    waypoint* nearest = nullptr;
    for (const auto& point : waypoints)
        if (point && (!nearest || Distance(point->Position(), position) < Distance(nearest->Position(), position)))
            nearest = point.Get();
    return nearest;
}

// Dijkstra's algorithm: metres holds the shortest length known so far to each waypoint, and open
// those still to be expanded. The result is empty when goal cannot be reached, and just the one
// waypoint when start is the goal.
Route waypointSystem::GetShortestPath(waypoint& start, waypoint& goal) {
    std::map<waypoint*, float> metres{{&start, 0}};
    Predecessors predecessors;
    std::vector<waypoint*> open{&start};
    while (!open.empty()) {
        waypoint* current = std::ranges::min(open, {}, [&](waypoint* point) { return metres.at(point); });
        // Stops when goal is the nearest open waypoint, not when it is first seen: a direct link
        // of 100 m may still lose to a detour of 30 + 40.
        if (current == &goal) return ReconstructPath(predecessors, goal);
        std::erase(open, current);
        for (const auto& connection : current->connections) {
            waypoint* next = connection.Get();
            if (!next) continue;
            const float candidate = metres.at(current) + Distance(current->Position(), next->Position());
            // Only a strictly shorter way replaces a known one. A way back to start is never
            // shorter than 0, so start gets no predecessor, and that is what ends the loop in
            // ReconstructPath.
            if (metres.contains(next) && candidate >= metres.at(next)) continue;
            metres[next] = candidate;
            predecessors[next] = current;
            if (std::ranges::count(open, next) == 0) open.push_back(next);
        }
    }
    return {};
}

Route waypointSystem::ReconstructPath(const Predecessors& predecessors, waypoint& goal) {
    Route route{goal};
    while (predecessors.contains(route.back().Get())) route.push_back(predecessors.at(route.back().Get()));
    // The predecessors lead from goal back to start, so the list is built backwards.
    std::ranges::reverse(route);
    return route;
}

Spline waypointSystem::CreateSplineFromPath(const Route& route) { return Spline::Through(Positions(route)); }

Spline waypointSystem::CreateSplineToDestination(const Route& route, const Vec3& destination) {
    std::vector<Vec3> points = Positions(route);
    if (points.empty()) return {};
    Vec3 end = points.back();
    bool shortOfLast = false;
    // Keeps the place nearest to the destination, beginning with the last waypoint. A later leg
    // must be strictly nearer to win, and leadsIn records whether the winner lies on the leg into
    // that waypoint.
    const auto consider = [&](const Vec3& from, const Vec3& to, bool leadsIn) {
        const Vec3 place = Lerp(from, to, ShareAlong(from, to, destination));
        if (Distance(place, destination) >= Distance(end, destination)) return;
        end = place;
        shortOfLast = leadsIn;
    };
    if (points.size() > 1) consider(points[points.size() - 2], points.back(), true);
    for (const auto& next : route.back()->connections)
        if (next) consider(points.back(), next->Position(), false);
    // With the last leg from 0 to 100 m and the destination at 80, the last point moves back to
    // 80, so the car does not overshoot and return. With the destination at 120 on a leg onwards,
    // a point is added there instead.
    if (shortOfLast)
        points.back() = end;
    else if (end != points.back())
        points.push_back(end);
    return Spline::Through(points);
}

void waypointSystem::AlignWaypointsToGround() {
    // Searches downwards only, for up to 1000 m. A waypoint with nothing below it stays where it
    // is.
    for (const auto& point : waypoints)
        if (const auto ground = Use<Physics>().Raycast(point->Position(), -upAxis, groundSearchDepth))
            point->GetObject().SetPosition(ground->point);
}

// Returns the first waypoint in list order that is closer than handleSize, which need not be the
// nearest, or null.
waypoint* waypointSystem::GetWaypointAtPosition(const Vec3& position) const {
    for (const auto& point : waypoints)
        if (point && Distance(point->Position(), position) < handleSize) return point.Get();
    return nullptr;
}

void waypointSystem::RenameWaypoints() {
    // Names follow the list from 0, so they need renewing after the order changes.
    for (size_t index = 0; index < waypoints.size(); ++index)
        waypoints[index]->GetObject().SetName(Format("Waypoint {}", index));
}

}  // namespace brakvel::Varne
