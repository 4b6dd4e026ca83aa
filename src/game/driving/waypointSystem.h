#pragma once

#include <map>

#include "engine/core/Spline.h"
#include "game/driving/waypoint.h"

namespace brakvel::Varne {

/// A graph of waypoints, and the search for the shortest way through it.
class waypointSystem : public Component {
public:
    using Predecessors = std::map<waypoint*, waypoint*>;

    void Describe(Fields& fields) override;

    /// Nothing in an empty graph; the earlier of two that are equally near.
    waypoint* GetNearestWaypoint(const Vec3& position) const;
    /// Empty when the goal cannot be reached.
    static Route GetShortestPath(waypoint& start, waypoint& goal);
    static Route ReconstructPath(const Predecessors& predecessors, waypoint& goal);
    static Spline CreateSplineFromPath(const Route& route);
    /// The same, but ending where a vehicle is to stop: at the place on the streets nearest to the destination,
    /// either short of the last waypoint, on the street that leads into it, or past it, on one that leads out.
    static Spline CreateSplineToDestination(const Route& route, const Vec3& destination);

    // For authoring.
    void AlignWaypointsToGround();
    /// The first one within `handleSize`.
    waypoint* GetWaypointAtPosition(const Vec3& position) const;
    void RenameWaypoints();

    std::vector<Handle<waypoint>> waypoints;
    bool editMode = false;
    float handleSize = 5;  ///< metres
};

}  // namespace brakvel::Varne
