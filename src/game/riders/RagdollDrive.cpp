/*
 * Sets up a limb's joint from the drive's own numbers, then each late frame passes the target
 * limb's rotation on to the joint. The target and the forces must be set before OnCreate, which
 * reads them once.
 */
#include "game/riders/RagdollDrive.h"

#include "game/riders/RagdollImitation.h"

namespace brakvel {

void RagdollDrive::Describe(Fields& fields) {
    STATE(torqueForce);
    STATE(angularDamping);
    STATE(maxForce);
    STATE(springForce);
    STATE(springDamping);
    STATE(targetVel);
    STATE(target);
    STATE(joint);
    STATE(drive);
    STATE(spring);
    STATE(ragdollJointImitation);
    STATE(startingRotation);
}

void RagdollDrive::OnCreate() {
    ragdollJointImitation = GetObject().GetInParents<RagdollImitation>();
    joint = GetObject().Get<ConfigurableJoint>();
    joint->slerpDrive = drive = {torqueForce, angularDamping, maxForce};
    joint->linearLimitSpring = spring = {springForce, springDamping};
    joint->targetAngularVelocity = targetVel;

    const std::array turns{&joint->angularXMotion, &joint->angularYMotion, &joint->angularZMotion};
    // A joint keeps its angular limits only if all three axes are limited; otherwise all three
    // become free.
    if (!std::ranges::all_of(turns, [](const JointMotion* turn) { return *turn == JointMotion::limited; }))
        for (JointMotion* turn : turns) *turn = JointMotion::free;
    joint->xMotion = joint->yMotion = joint->zMotion = JointMotion::locked;

    // Read before CopyInitialPositions poses the copy, so it is the rotation that the limb was set
    // up with.
    if (target) startingRotation = Inverse(target->LocalRotation());
}

void RagdollDrive::OnLateFrame() {
    // At the rest rotation the product is no rotation at all; a limb turned 30 degrees from rest
    // asks the joint for those 30 degrees.
    if (target) joint->targetRotation = target->LocalRotation() * startingRotation;
    // Runs once per drive, after the line above, because CopyInitialPositions sets targetRotation
    // itself.
    if (!std::exchange(copied, true)) ragdollJointImitation->CopyInitialPositions();
}

}  // namespace brakvel
