/*
 * Sets up the joints of the fork and the swing arm once at start, springy or rigid by a single
 * switch, and after that only copies their motion to the visible parts. The drives given to the
 * joints are also kept in members, which are listed as state. Posing is left to a derived class,
 * which passes in the fork to follow.
 */
#include "game/riding/Suspension.h"

namespace brakvel {
namespace {

constexpr float freeTravel = 0.01f;  // metres before the fork's second spring takes hold
constexpr JointDrive travelStop{.spring = 10000, .damper = 500};
constexpr float fullSquash = 20;  // degrees of the swing arm that take 1 off the spring's scale

}  // namespace

void Suspension::Describe(Fields& fields) {
    FIELD(enable);
    FIELD(fSuspension);
    FIELD(rSuspension);
    FIELD_IN(frontSpring, 0, 1e9);
    FIELD_IN(frontDamper, 0, 1e9);
    FIELD_IN(rearSpring, 0, 1e9);
    FIELD_IN(rearDamper, 0, 1e9);
    FIELD(frontSuspensionMesh);
    FIELD(spring);
    STATE(fDrive);
    STATE(rDrive);
    STATE(fLimit);
    STATE(fSpring);
    STATE(initialSpringScale);
}

void Suspension::Validate(const Json& data) {
    // A part may be left out, but one that is set must carry the joint, since OnStart dereferences
    // it unchecked.
    for (const Handle<Object>& part : {fSuspension, rSuspension})
        if (part && !part->Get<ConfigurableJoint>()) data.Fail(part->Name() + " needs a ConfigurableJoint");
}

void Suspension::OnStart() {
    if (fSuspension) SetUpFork(*fSuspension->Get<ConfigurableJoint>());
    if (rSuspension) SetUpSwingArm(*rSuspension->Get<ConfigurableJoint>());
    if (spring) initialSpringScale = spring->LocalScale();
}

void Suspension::SetUpFork(ConfigurableJoint& joint) {
    joint.yMotion = enable ? JointMotion::limited : JointMotion::locked;
    if (!enable) return;
    joint.linearLimit = fLimit = freeTravel;
    joint.linearLimitSpring = fSpring = travelStop;
    joint.yDrive = fDrive = {frontSpring, frontDamper};
}

void Suspension::SetUpSwingArm(ConfigurableJoint& joint) {
    joint.angularXMotion = enable ? JointMotion::free : JointMotion::locked;
    if (enable) joint.angularXDrive = rDrive = {rearSpring, rearDamper};
}

void Suspension::PoseParts(const Object& fork) {
    if (frontSuspensionMesh) frontSuspensionMesh->SetRotation(fork.Rotation());
    if (!spring || !rSuspension) return;
    // A swing of 5 degrees takes 5 / 20 = 0.25 off the y scale, measured from the starting scale
    // so that frames do not add up. Outside 0 to 20 degrees the last scale stays.
    const float swing = rSuspension->EulerAngles().x;
    if (swing > 0 && swing < fullSquash) spring->SetLocalScale(initialSpringScale - upAxis * (swing / fullSquash));
}

}  // namespace brakvel
