#pragma once

#include "game/driving/AIVehicleController.h"
#include "game/driving/PathProgressTracker.h"
#include "game/driving/waypointSystem.h"

namespace brakvel::Varne {

/// Finds a vehicle's route over a waypoint graph and loads it into its tracker's container.
class PathFinding : public Component {
public:
    void Describe(Fields& fields) override;

    /// Both log an error, change nothing and return false when they cannot.
    bool FindPath(const Vec3& destination);
    bool SetPath(const Spline& path);

    Handle<Varne::waypointSystem> waypointSystem;
    Handle<Varne::AIVehicleController> AIVehicleController;
    Handle<PathProgressTracker> pathProgressTracker;
    Route waypoints;  ///< the last route found
};

}  // namespace brakvel::Varne
