#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace brakvel {

class JointRows;
class RigidBody;

enum class JointMotion { locked, limited, free };
constexpr auto EnumNames(JointMotion) { return std::array{"locked", "limited", "free"}; }

/// A spring and damper, stable at any strength. Per metre, or per radian.
struct JointDrive {
    void Describe(Fields& fields);
    bool Acts() const { return spring > 0 || damper > 0; }

    float spring = 0;
    float damper = 0;
    float maxForce = infinity;
};

/// How far a joint may come apart on its locked axes before its body is simply put back.
struct JointProjection {
    void Describe(Fields& fields);

    float distance = 0;  ///< metres
    float angle = 0;     ///< degrees
};

/// Ties the RigidBody of its object to another one; the two do not collide. The rest pose is the one they have when the
/// joint is created. The fields from `xMotion` on may be changed at any time.
class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnCreate() override;
    void OnDisable() override;

    /// Also makes the bodies' present rotations the rest pose, which is how a hinge is steered.
    void SetAxis(const Vec3& newAxis);
    /// Newtons that it put on its body in the last step.
    Vec3 CurrentForce() const;

    Handle<RigidBody> connectedBody;  ///< none: the world
    Vec3 anchor{0};                   ///< in the object's space, as are the two axes
    Vec3 axis = rightAxis;            ///< the joint's x
    Vec3 secondaryAxis = upAxis;      ///< the joint's y

    /// Sliding, along axes that stay with the connected body.
    JointMotion xMotion = JointMotion::locked, yMotion = JointMotion::locked, zMotion = JointMotion::locked;
    float linearLimit = 0;         ///< metres either way
    JointDrive linearLimitSpring;  ///< softens the limit, if it has a spring
    JointDrive yDrive;             ///< pulls towards the rest pose

    /// Turning: x twists about `axis`, y and z swing it. Limits are degrees from the rest pose, positive as in Euler.
    JointMotion angularXMotion = JointMotion::free, angularYMotion = JointMotion::free,
                angularZMotion = JointMotion::free;
    float lowAngularXLimit = 0, highAngularXLimit = 0;
    float angularYLimit = 0, angularZLimit = 0;  ///< either way
    JointDrive angularXDrive;                    ///< twists towards the rest pose
    JointDrive slerpDrive;                       ///< turns towards `targetRotation` by the shortest way
    /// In the connected body's space: the body's wanted rotation there, times the inverse of its rest rotation.
    Quat targetRotation = noRotation;
    Vec3 targetAngularVelocity{0};  ///< radians a second, in the same space
    std::optional<JointProjection> projection;

private:
    std::unique_ptr<JointRows> rows;
};

}  // namespace brakvel
