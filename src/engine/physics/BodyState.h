#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Occupant.h"
#include "engine/physics/RigidBody.h"

namespace brakvel {

class Simulation;

/// A live rigid body inside the simulation. Bullet's body sits at the centre of mass, so its shapes are offset.
class BodyState : public Tracked {
public:
    BodyState(RigidBody& body, Simulation& simulation);
    ~BodyState() override;

    static BodyState* Of(const RigidBody& body) { return body.state.get(); }
    /// The nearest body on or above it that forbids collisions below itself, else the body itself.
    static const RigidBody& AssemblyOf(const RigidBody& body);

    void Add(const ColliderState& collider);
    void Remove(const ColliderState& collider);
    /// Hands its colliders over when the kinematic switch or its layer has changed.
    void NoticeSwitches();
    void RebuildIfStale();

    /// The stages of a step. Whatever code did to the component and its object since the last one comes in first.
    void TakeChanges();
    void Accelerate(float seconds);
    void StopTunnelling();
    void MoveObject();

    btRigidBody& Solved() { return solved; }
    /// The centre of mass, in metres along the object's axes.
    const Vec3& Center() const { return center; }
    btTransform ObjectTransform() const;
    int Depth() const { return depth; }

private:
    void BuildShape();
    void PlaceShapes();
    void TakeMass();
    void TakePose();
    void MoveCenter(const Vec3& newCenter);
    void TakeVelocity();
    void Restrain(Vec3& velocity, Vec3& spin) const;
    Vec3 WantedCenter() const;

    RigidBody& body;
    Simulation& simulation;
    Occupant occupant;
    btEmptyShape noShape;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::shared_ptr<btCollisionShape>> geometries;  ///< kept until Bullet lets go of them
    btRigidBody solved;
    Bounds extent;        ///< of its colliders, along the object's axes
    float thickness = 0;  ///< half the least width of its first collider
    Vec3 center{0};
    Vec3 seenPosition{0};  ///< where the last step left the object
    Quat seenRotation = noRotation;
    btTransform stepStart = btTransform::getIdentity();
    btVector3 coreBefore{0, 0, 0};  ///< the middle of its first collider before the sub-step
    int depth = 0;                  ///< how many ancestors its object has
    bool kinematic = false;
    bool stale = true;
};

}  // namespace brakvel
