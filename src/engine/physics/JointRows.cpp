/*
 * Feeds a joint to Bullet's solver as a list of one-dimensional speed targets. Attaching waits
 * until both ends have solver state; from then on the nested constraint rewrites the rows from the
 * current poses whenever Bullet asks for their number. The drives, turning and sliding writers all
 * end in Hold(), Drive() or a one-sided stop, which append to the shared `rows`. Offsets are
 * measured as the body relative to the connected one, so a positive speed moves the body along the
 * row's axis. Project() works apart from the rows and shifts the solved transform directly.
 */
#include "engine/physics/JointRows.h"

#include "engine/physics/Simulation.h"

namespace brakvel {
namespace {

constexpr float errorReduction = 0.3f;  // the share of an error removed in each sub-step
constexpr float maxCorrection = 6;      // m/s or radians a second, so that a bad pose does not explode
constexpr std::array axes{rightAxis, upAxis, forwardAxis};

// A null body stands for the world, whose pose is the identity. The scale has to come from the
// object, because a Bullet transform carries none.
Pose PoseOf(const BodyState* body, const Pose& object) {
    if (!body) return {};
    const btTransform transform = body->ObjectTransform();
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation()), object.scale};
}

Vec3 RadiansOf(const Quat& rotation) { return RotationVector(rotation) * Radians(1); }

// Gives 1 on locked axes and 0 on the others, so that multiplying by it keeps only the errors that
// should not exist.
Vec3 LockedOf(JointMotion x, JointMotion y, JointMotion z) {
    return {x == JointMotion::locked, y == JointMotion::locked, z == JointMotion::locked};
}

// Shortens the error by the tolerance but keeps its direction: a gap 0.05 long with a tolerance of
// 0.02 leaves 0.03, and one within the tolerance leaves zero.
Vec3 ExcessOver(float tolerance, const Vec3& error) { return MoveTowards(error, Vec3{0}, tolerance); }

}  // namespace

class JointRows::Constraint : public RememberingConstraint {
public:
    Constraint(JointRows& source, btRigidBody& own, btRigidBody& other)
        : RememberingConstraint(D6_CONSTRAINT_TYPE, own, other), source(source) {
        // Bullet's feedback struct does not clear itself, and Force() may read it before the first
        // solve.
        feedback.m_appliedForceBodyA.setZero();
        setJointFeedback(&feedback);
    }

    void getInfo1(btConstraintInfo1* info) override {
        // Bullet asks for the number of rows before their contents, so they are written here and
        // getInfo2() copies the same list.
        source.WriteRows();
        info->m_numConstraintRows = static_cast<int>(source.rows.size());
        info->nub = 0;
        // Impulses belong to rows by position. When the count changes the positions no longer
        // match, so they start again from zero.
        if (impulses.size() != source.rows.size()) impulses.assign(source.rows.size(), 0);
    }

    std::span<float> Impulses() override { return impulses; }

    void getInfo2(btConstraintInfo2* info) override {
        int at = 0;
        for (const Row& row : source.rows) {
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[at + axis] = row.linear[axis];
                // The opposite sign makes the row measure relative speed, and makes the solver
                // push the two bodies in opposite directions.
                info->m_J2linearAxis[at + axis] = -row.linear[axis];
                info->m_J1angularAxis[at + axis] = row.angular[axis];
                info->m_J2angularAxis[at + axis] = -row.otherAngular[axis];
            }
            info->m_constraintError[at] = row.speed;
            info->cfm[at] = row.softness;
            // SIMD_INFINITY is a large finite number, so the infinite bounds of an unlimited row
            // are brought down to what Bullet expects.
            info->m_lowerLimit[at] = std::max(row.minImpulse, -SIMD_INFINITY);
            info->m_upperLimit[at] = std::min(row.maxImpulse, SIMD_INFINITY);
            at += info->rowskip;
        }
    }

    // Bullet requires both overrides, but softness and error reduction travel in each row, so
    // there is nothing to set or read.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    btJointFeedback feedback;

private:
    JointRows& source;
    std::vector<float> impulses;
};

JointRows::JointRows(ConfigurableJoint& joint, Simulation& simulation)
    : joint(joint), simulation(simulation), toWorld(!joint.connectedBody), body(joint.GetObject().Get<RigidBody>()) {
    // The anchor's place at construction becomes the point that the joint holds to; for a joint to
    // the world it is simply a world point.
    otherAnchor = ConnectedPose().Unapply(joint.GetObject().PointToWorld(joint.anchor));
    TakeRestRotation();
    // Copied once, so a later TakeRestRotation() changes the rest pose for turning but leaves the
    // sliding axes alone.
    slideFrame = otherFrame;
    simulation.Add(*this);
}

// The constraint refers back to this object's rows, so it must leave the solver before they go.
JointRows::~JointRows() {
    Detach();
    simulation.Remove(*this);
}

Pose JointRows::ConnectedPose() const {
    return joint.connectedBody ? joint.connectedBody->GetObject().WorldPose() : Pose{};
}

void JointRows::TakeRestRotation() {
    // The secondary axis need not be square to the first, only not parallel: z is square to both,
    // and y is rebuilt from z and x. Axes (1, 0, 0) and (0, 1, 0) give z = (0, 0, 1) and an
    // identity frame.
    const Vec3 x = Normalized(joint.axis), z = Normalized(Cross(x, joint.secondaryAxis));
    frame = glm::quat_cast(glm::mat3(x, Cross(z, x), z));
    // The same frame seen from the connected object, which makes the present pose measure as no
    // turn at all.
    otherFrame = Inverse(ConnectedPose().rotation) * joint.GetObject().Rotation() * frame;
}

void JointRows::TakeChanges() {
    AttachIfReady();
    if (!constraint) return;
    const auto asked = [&](const RigidBody& each) {
        return each.solverIterations.value_or(simulation.settings.iterations);
    };
    // The 1 stands for the world, which asks for nothing, so the body's own count decides.
    constraint->setOverrideNumSolverIterations(std::max(asked(*body), other ? asked(*joint.connectedBody) : 1));
}

void JointRows::Project() {
    if (!constraint || !joint.projection || !own->Solved().isActive()) return;
    const Pose pose = PoseOf(own, joint.GetObject().WorldPose()), otherPose = PoseOf(other, ConnectedPose());
    const Vec3 point = pose.Apply(joint.anchor);
    const Quat slides = otherPose.rotation * slideFrame;
    // Taken into the sliding axes, so that each component belongs to one of the joint's motions
    // and can be masked by it.
    const Vec3 gap = Inverse(slides) * (point - otherPose.Apply(otherAnchor));
    const Turn turn = MeasureTurn(pose.rotation, otherPose.rotation);

    // Movement along free or limited axes is not an error here, so only locked ones are corrected.
    const Vec3 lockedGap = gap * LockedOf(joint.xMotion, joint.yMotion, joint.zMotion);
    const Vec3 lockedTurn = turn.angles * LockedOf(joint.angularXMotion, joint.angularYMotion, joint.angularZMotion);
    const Vec3 shift = slides * ExcessOver(joint.projection->distance, lockedGap);
    const Vec3 twist = turn.axes * ExcessOver(Radians(joint.projection->angle), lockedTurn);
    if (shift == Vec3{0} && twist == Vec3{0}) return;

    const Quat back = AngleAxis(-Degrees(Length(twist)), Normalized(twist));
    // Read from right to left: the anchor goes to the origin, the body turns back about it, and
    // the anchor is set down at its corrected place. Turning about any other point would move the
    // anchor again.
    const btTransform aboutAnchor = ToBullet(point - shift, back) * ToBullet(-point, noRotation);
    own->Solved().setWorldTransform(aboutAnchor * own->Solved().getWorldTransform());
}

void JointRows::AttachIfReady() {
    if (constraint || !joint.IsLive() || !body) return;
    BodyState* first = BodyState::Of(*body);
    BodyState* second = joint.connectedBody ? BodyState::Of(*joint.connectedBody) : nullptr;
    // `toWorld` was settled at construction, so a joint whose connected body is no longer there
    // waits instead of being pinned to the world.
    if (!first || (!second && !toWorld)) return;
    own = first;
    other = second;
    constraint =
        std::make_unique<Constraint>(*this, own->Solved(), other ? other->Solved() : btTypedConstraint::getFixedBody());
    simulation.dynamics.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/other != nullptr);
}

void JointRows::Detach() {
    if (!constraint) return;
    // A body that fell asleep while the joint held it would otherwise stay hanging after the
    // release.
    own->Solved().activate();
    simulation.dynamics.removeConstraint(constraint.get());
    constraint.reset();
    own = other = nullptr;
}

Vec3 JointRows::Force() const { return constraint ? FromBullet(constraint->feedback.m_appliedForceBodyA) : Vec3{0}; }

void JointRows::WriteRows() {
    rows.clear();
    const Pose pose = PoseOf(own, joint.GetObject().WorldPose()), otherPose = PoseOf(other, ConnectedPose());
    // The solver leaves the last rows with the least error, so the drives go first.
    WriteSlerpDrive(pose.rotation, otherPose.rotation);
    WriteTurning(pose.rotation, otherPose.rotation);
    WriteSliding(pose, otherPose);
}

void JointRows::WriteSliding(const Pose& pose, const Pose& otherPose) {
    const Vec3 point = pose.Apply(joint.anchor), gap = point - otherPose.Apply(otherAnchor);
    // Both arms reach to the same point, so the equal and opposite impulses add no spin to the
    // pair as a whole. With an arm of (0, -1, 0) and a row along x, the angular part is (0, 0, 1).
    const Vec3 arm = point - FromBullet(constraint->getRigidBodyA().getCenterOfMassPosition());
    const Vec3 otherArm = point - FromBullet(constraint->getRigidBodyB().getCenterOfMassPosition());
    const Quat slides = otherPose.rotation * slideFrame;
    const std::array motions{joint.xMotion, joint.yMotion, joint.zMotion};
    for (int index = 0; index < 3; ++index) {
        const Vec3 along = slides * axes[index];
        const Row row{along, Cross(arm, along), Cross(otherArm, along)};
        const float offset = Dot(gap, along);
        if (index == 1 && joint.yMotion != JointMotion::locked) Drive(row, joint.yDrive, offset);
        Restrict(row, motions[index], offset, -joint.linearLimit, joint.linearLimit, joint.linearLimitSpring);
    }
}

JointRows::Turn JointRows::MeasureTurn(const Quat& rotation, const Quat& otherRotation) const {
    const Quat rest = otherRotation * otherFrame, turn = Inverse(rest) * rotation * frame;
    // Twice the arctangent can reach a whole turn either way, since a quaternion and its negative
    // are the same rotation; 270 degrees has to be read as -90.
    const float twist = Radians(WrapAngle(Degrees(2 * std::atan2(turn.x, turn.w))));
    // Taking the twist off the right leaves a rotation with no part about x, which is why only its
    // y and z angles are used below.
    const Quat swing = turn * Inverse(glm::angleAxis(twist, rightAxis)), swung = rest * swing;
    const Vec3 swingAngles = RadiansOf(swing);
    return {{twist, swingAngles.y, swingAngles.z},
            {Normalized(rest * rightAxis + swung * rightAxis), swung * upAxis, swung * forwardAxis}};
}

void JointRows::WriteTurning(const Quat& rotation, const Quat& otherRotation) {
    const Turn turn = MeasureTurn(rotation, otherRotation);
    // No linear part and the same axis for both bodies, so only their relative spin counts.
    const auto about = [&](int axis) { return Row{.angular = turn.axes[axis], .otherAngular = turn.axes[axis]}; };

    if (joint.angularXMotion != JointMotion::locked) Drive(about(0), joint.angularXDrive, turn.angles.x);
    Restrict(about(0), joint.angularXMotion, turn.angles.x, Radians(joint.lowAngularXLimit),
             Radians(joint.highAngularXLimit));
    const float yLimit = Radians(joint.angularYLimit), zLimit = Radians(joint.angularZLimit);
    Restrict(about(1), joint.angularYMotion, turn.angles.y, -yLimit, yLimit);
    Restrict(about(2), joint.angularZMotion, turn.angles.z, -zLimit, zLimit);
}

void JointRows::WriteSlerpDrive(const Quat& rotation, const Quat& otherRotation) {
    if (!joint.slerpDrive.Acts()) return;
    // With an identity target this is the rest rotation. The target turns it in the connected
    // body's axes.
    const Quat wanted = otherRotation * joint.targetRotation * otherFrame * Inverse(frame);
    const Vec3 error = RadiansOf(rotation * Inverse(wanted)), spin = otherRotation * joint.targetAngularVelocity;
    // Three perpendicular rows add up to the whole error, so the body turns straight towards the
    // target. The drive's greatest force applies to each row separately.
    for (const Vec3& local : axes) {
        const Vec3 axis = rotation * local;
        Drive({.angular = axis, .otherAngular = axis}, joint.slerpDrive, Dot(error, axis), Dot(spin, axis));
    }
}

void JointRows::Restrict(const Row& row, JointMotion motion, float offset, float low, float high,
                         const JointDrive& soft) {
    if (motion == JointMotion::free) return;
    if (motion == JointMotion::locked) return Hold(row, offset);
    // Limits that leave no room act as a lock at `low`, unless a spring is there to soften them.
    if (low >= high && soft.spring <= 0) return Hold(row, offset - low);

    // Only the nearer limit gets a row. Between -0.5 and 0.5, an offset of 0.3 picks the high one
    // with an error of -0.2, which is not beyond; in a sub-step of 0.01 s the body may then
    // approach at up to 20 m/s.
    const bool atHigh = offset > (low + high) / 2;
    const float error = offset - (atHigh ? high : low);
    const bool beyond = atHigh == (error > 0);
    // A stop may only push back inwards: no positive impulse at the high limit, no negative one at
    // the low.
    Row stop = row;
    (atHigh ? stop.maxImpulse : stop.minImpulse) = 0;
    if (soft.spring > 0) {
        if (!beyond) stop.minImpulse = stop.maxImpulse = 0;  // idle, but the rows after it keep their places
        Drive(stop, soft, error);
    } else if (beyond) {
        Hold(stop, error);
    } else {
        stop.speed = -error / simulation.SubStep();  // it may reach the limit, but not pass it
        rows.push_back(stop);
    }
}

void JointRows::Hold(Row row, float error) {
    // In a sub-step of 0.01 s, an error of 0.02 asks for 0.6 m/s, while one of 0.5 would ask for
    // 15 and is held to 6.
    row.speed = Clamp(-error * errorReduction / simulation.SubStep(), -maxCorrection, maxCorrection);
    rows.push_back(row);
}

// The spring is solved for its force at the end of the sub-step, which is why no strength makes it unstable.
void JointRows::Drive(Row row, const JointDrive& drive, float error, float speed) {
    if (!drive.Acts()) return;
    // The force at the end of the sub-step depends on the speed reached by then, which adds spring
    // * seconds to the damper. Spring 1000, damper 100, error 0.1 and 0.01 s give a resistance of
    // 110, a speed of -0.909 and a softness of 0.909: a body kept still feels an impulse of -1, or
    // 100 N.
    const float seconds = simulation.SubStep(), resistance = drive.damper + drive.spring * seconds;
    row.speed = (drive.damper * speed - drive.spring * error) / resistance;
    row.softness = 1 / (resistance * seconds);
    // Narrows the row's bounds instead of replacing them, so a one-sided stop stays one-sided.
    row.minImpulse = std::max(row.minImpulse, -drive.maxForce * seconds);
    row.maxImpulse = std::min(row.maxImpulse, drive.maxForce * seconds);
    rows.push_back(row);
}

}  // namespace brakvel
