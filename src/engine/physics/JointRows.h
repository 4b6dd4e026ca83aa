#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Bullet.h"
#include "engine/physics/ConfigurableJoint.h"

namespace brakvel {

class BodyState;
class Simulation;

/// Turns a joint into rows for the solver. Bullet's own six-axis joint works in Euler angles, which fail at a quarter
/// turn, and has no drive towards a rotation; these rows split the rotation into a twist and a swing instead.
class JointRows {
public:
    JointRows(ConfigurableJoint& joint, Simulation& simulation);
    ~JointRows();

    void TakeRestRotation();
    /// Before each step. It joins the solver once the joint and both its bodies are live.
    void TakeChanges();
    /// After each step: puts the body back within the joint's `projection`.
    void Project();
    void Detach();
    bool Holds(const BodyState& body) const { return &body == own || &body == other; }
    Vec3 Force() const;

private:
    class Constraint;

    /// One direction of relative motion, and the speed wanted along it.
    struct Row {
        Vec3 linear{0};  ///< on the body; the connected one gets the opposite
        Vec3 angular{0}, otherAngular{0};
        float speed = 0;
        float softness = 0;  ///< speed given up for each unit of impulse
        float minImpulse = -infinity, maxImpulse = infinity;
    };

    /// The body's rotation from its rest pose, as a twist about x and swings about y and z.
    struct Turn {
        Vec3 angles;     ///< radians
        glm::mat3 axes;  ///< that they turn about, in the world
    };

    void AttachIfReady();
    Pose ConnectedPose() const;
    Turn MeasureTurn(const Quat& rotation, const Quat& otherRotation) const;
    void WriteRows();
    void WriteSliding(const Pose& pose, const Pose& otherPose);
    void WriteTurning(const Quat& rotation, const Quat& otherRotation);
    void WriteSlerpDrive(const Quat& rotation, const Quat& otherRotation);
    void Restrict(const Row& row, JointMotion motion, float offset, float low, float high, const JointDrive& soft = {});
    void Hold(Row row, float error);
    void Drive(Row row, const JointDrive& drive, float error, float speed = 0);

    ConfigurableJoint& joint;
    Simulation& simulation;
    const bool toWorld;
    Handle<RigidBody> body;
    Vec3 otherAnchor;  ///< in the connected object's space, as are the next two
    Quat slideFrame, otherFrame;
    Quat frame;  ///< the joint's axes in its own object's space

    BodyState* own = nullptr;  ///< while attached
    BodyState* other = nullptr;
    std::unique_ptr<Constraint> constraint;
    std::vector<Row> rows;
};

}  // namespace brakvel
