#pragma once

#include "engine/navigation/SplineContainer.h"
#include "engine/scene/Component.h"

namespace brakvel::Varne {

class AIVehicleController;

/// Follows a vehicle's progress along a path, counts its laps, and keeps the points ahead that its driver steers by.
class PathProgressTracker : public Component {
public:
    /// Before the driver, so that a bot never steers by the points of its previous ride.
    static constexpr int callOrder = -1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

    void ResetProgress();
    /// Takes the container's first spline anew and begins at its start. Without one it disables itself.
    void Restart();

    /// In the world, by metres along the path.
    Vec3 GetSplinePoint(float distance) const;
    Vec3 GetSplineTangent(float distance) const;
    /// A coarse search, in the spline's own space.
    Vec3 GetClosestPointOnCircuit(const Vec3& point) const;

    Handle<AIVehicleController> aiVehicleController;
    Handle<SplineContainer> pathContainer;  ///< without one it picks one of the bots' circuits, and keeps it
    float offset_A = 15;                    ///< metres from the progress to A
    float offset_AB = 10;
    float offset_BC = 10;
    Vec3 progressPoint{0};
    Vec3 progressTangent{0};
    Vec3 progressRight{0};        ///< across the path
    float progressDistance = 0;   ///< metres into this lap
    Vec3 A{0}, B{0}, C{0}, D{0};  ///< D is a second of travel beyond C
    float speed = 0;
    int totalLaps = 3;
    int currentLap = 1;
    bool loopCircuit = true;  ///< an open path is one lap long and ends there
    float splineLength = 0;
    Event OnLapCompleted;
    Event OnAllLapsCompleted;

private:
    const Spline* spline() const { return pathContainer ? pathContainer->First() : nullptr; }
    bool CheckContainer() const;
    float ShareOf(float distance) const { return splineLength > 0 ? distance / splineLength : 0; }
    float Wrapped(float distance) const { return splineLength > 0 ? std::fmod(distance, splineLength) : 0; }
    void LookAhead();
    void Advance();
    void CompleteLap();

    bool reachedEnd = false;
};

}  // namespace brakvel::Varne
