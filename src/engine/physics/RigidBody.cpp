/*
 * Holds a body's settings, velocity and waiting pushes, while a BodyState ties them to the
 * simulation for as long as the component is enabled. The four force modes come down to two loads,
 * one lasting and one sudden. Linear pushes are divided by the mass as they are added, so a later
 * change of mass does not alter those that wait.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"

namespace brakvel {
namespace {

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::acceleration || mode == ForceMode::velocityChange; }

void RefreshColliders(const Object& object) {
    for (Collider* collider : object.GetAllInTree<Collider>()) collider->Refresh();
}

}  // namespace

BRAKVEL_COMPONENT(RigidBody);

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    FIELD_IN(mass, 0.001, 1e9);
    FIELD_IN(drag, 0, 1000);
    FIELD_IN(angularDrag, 0, 1000);
    FIELD(maxAngularVelocity);
    FIELD(useGravity);
    FIELD(isKinematic);
    FIELD(selfCollision);
    FIELD(constraints);
    FIELD(centerOfMass);
    FIELD(inertia);
    FIELD(solverIterations);
    FIELD(velocity);
    FIELD(angularVelocity);
}

void RigidBody::Validate(const Json&) { Physics::ReadSettings(GetWorld().resources); }

void RigidBody::OnEnable() {
    // The state comes first, so that the colliders find it when they are refreshed.
    state = std::make_unique<BodyState>(*this, Use<Physics>().GetSimulation());
    RefreshColliders(GetObject());
}

void RigidBody::OnDisable() {
    RefreshColliders(GetObject());
    state.reset();
    // Pushes still waiting are dropped, so they do not act when the body is enabled again.
    lasting = sudden = {};
}

void RigidBody::SetVelocity(const Vec3& value) { velocity = value; }

void RigidBody::SetAngularVelocity(const Vec3& value) { angularVelocity = value; }

Vec3 RigidBody::WorldCenterOfMass() const {
    if (centerOfMass) return GetObject().PointToWorld(*centerOfMass);
    // Without a state there are no colliders to take a middle from, so the object's own origin
    // serves.
    return GetObject().Position() + GetObject().DirectionToWorld(state ? state->Center() : Vec3{0});
}

Vec3 RigidBody::PointVelocity(const Vec3& worldPoint) const {
    return velocity + Cross(angularVelocity, worldPoint - WorldCenterOfMass());
}

RigidBody::Load& RigidBody::LoadOf(ForceMode mode) {
    return mode == ForceMode::force || mode == ForceMode::acceleration ? lasting : sudden;
}

void RigidBody::AddForce(const Vec3& amount, ForceMode mode) {
    LoadOf(mode).linear += IgnoresMass(mode) ? amount : amount / mass;
}

void RigidBody::AddTorque(const Vec3& amount, ForceMode mode) {
    (IgnoresMass(mode) ? LoadOf(mode).angular : LoadOf(mode).torque) += amount;
}

void RigidBody::AddForceAtPosition(const Vec3& amount, const Vec3& worldPoint, ForceMode mode) {
    AddForce(amount, mode);
    // `torque` is a true torque, so an acceleration is first made a force: 3 m/s² on 2 kg acts on
    // the arm as 6 N.
    LoadOf(mode).torque += Cross(worldPoint - WorldCenterOfMass(), IgnoresMass(mode) ? amount * mass : amount);
}

}  // namespace brakvel
