/*
 * Describes and checks a joint's fields and passes its work on to a JointRows. The rows are made
 * when the component is created, not when it is enabled, and disabling detaches them without
 * destroying them. SetAxis and CurrentForce can therefore be called at any time, and before
 * creation they simply have no rows to reach.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"

namespace brakvel {

BRAKVEL_COMPONENT(ConfigurableJoint);

void JointDrive::Describe(Fields& fields) {
    FIELD_IN(spring, 0, 1e9);
    FIELD_IN(damper, 0, 1e9);
    FIELD(maxForce);
}

void JointProjection::Describe(Fields& fields) {
    FIELD_IN(distance, 0, 1000);
    FIELD_IN(angle, 0, 180);
}

ConfigurableJoint::ConfigurableJoint() = default;
// Defined here because the header only declares JointRows, and unique_ptr needs the whole type to
// delete it.
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::Describe(Fields& fields) {
    FIELD(connectedBody);
    FIELD(anchor);
    FIELD(axis);
    FIELD(secondaryAxis);
    FIELD(xMotion);
    FIELD(yMotion);
    FIELD(zMotion);
    FIELD(linearLimit);
    FIELD(linearLimitSpring);
    FIELD(yDrive);
    FIELD(angularXMotion);
    FIELD(angularYMotion);
    FIELD(angularZMotion);
    FIELD_IN(lowAngularXLimit, -180, 180);
    FIELD_IN(highAngularXLimit, -180, 180);
    FIELD_IN(angularYLimit, 0, 180);
    FIELD_IN(angularZLimit, 0, 180);
    FIELD(angularXDrive);
    FIELD(slerpDrive);
    FIELD(targetRotation);
    FIELD(targetAngularVelocity);
    FIELD(projection);
}

void ConfigurableJoint::Validate(const Json& data) {
    Physics::ReadSettings(GetWorld().resources);
    // The body must be on this very object; unlike a collider, a joint does not search the
    // parents.
    if (!GetObject().Get<RigidBody>()) data.Fail("a joint needs a RigidBody on its object");
    // Parallel axes, such as (1, 0, 0) and (2, 0, 0), have a zero cross product and so leave no
    // direction for the joint's third axis.
    if (Normalized(Cross(axis, secondaryAxis)) == Vec3{0}) data.Fail("the joint's two axes must not be parallel");
}

void ConfigurableJoint::OnCreate() { rows = std::make_unique<JointRows>(*this, Use<Physics>().GetSimulation()); }

void ConfigurableJoint::OnDisable() { rows->Detach(); }

void ConfigurableJoint::SetAxis(const Vec3& newAxis) {
    axis = newAxis;
    if (rows) rows->TakeRestRotation();
}

Vec3 ConfigurableJoint::CurrentForce() const { return rows ? rows->Force() : Vec3{0}; }

}  // namespace brakvel
