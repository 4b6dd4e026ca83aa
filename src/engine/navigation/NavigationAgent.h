#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class NavigationMesh;
class RigidBody;

/// Guides a wheeled vehicle over the scene's NavigationMesh; without one it heads straight for its destination.
/// It only advises: something else drives the RigidBody on its object.
class NavigationAgent : public Component {
public:
    /// Before whatever reads its advice.
    static constexpr int callOrder = -1;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnEnable() override;
    void OnFrame() override;

    /// A destination that moves from call to call is taken to go on moving.
    void SetDestination(const Vec3& point);
    /// In the world's axes, and on top of the vehicle's present motion: along its length the speed that it lacks or
    /// must shed, across it the way to turn. Zero without a destination.
    Vec3 DesiredVelocity() const { return desiredVelocity; }

    Curve speed{{{0, 15}}};      ///< m/s on a straight, by the metres left to go
    float cornerSpeed = 7;       ///< m/s through a right angle or anything sharper
    float braking = 6;           ///< m/s² that it counts on
    float stoppingDistance = 3;  ///< metres short of the destination
    float turnResponse = 10;     ///< sideways m/s for each radian off course at 1 m/s; it falls as the speed rises
    float patience = 0.8f;       ///< seconds without moving after which it backs away
    float backingTime = 1.1f;    ///< seconds

private:
    void Plan();
    void DropPassedCorners();
    float MetresLeft() const;
    float SafeSpeed(float offCourse) const;
    bool IsBackingAway(bool wantsToMove);

    Handle<RigidBody> body;
    Handle<NavigationMesh> mesh;
    std::optional<Vec3> destination;
    Vec3 drift{0};               ///< the destination's velocity
    double destinationTime = 0;  ///< game time at which it was set
    std::vector<Vec3> corners;
    float untilNextPlan = 0;  ///< seconds
    float blockedTime = 0;
    float backingLeft = 0;
    Vec3 desiredVelocity{0};
};

}  // namespace brakvel
