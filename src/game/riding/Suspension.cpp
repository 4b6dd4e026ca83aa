#include "game/riding/Suspension.h"

namespace brakvel {
namespace {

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
    STATE(initialSpringScale);
}

void Suspension::OnStart() {
    fDrive = {frontSpring, frontDamper};
    rDrive = {rearSpring, rearDamper};
    if (auto* fork = fSuspension ? fSuspension->Get<ConfigurableJoint>() : nullptr) {
        fork->yMotion = enable ? JointMotion::limited : JointMotion::locked;
        fork->linearLimit = fLimit;
        fork->linearLimitSpring = fSpring;
        fork->yDrive = fDrive;
    }
    if (auto* arm = rSuspension ? rSuspension->Get<ConfigurableJoint>() : nullptr) {
        arm->angularXMotion = enable ? JointMotion::free : JointMotion::locked;
        arm->angularXDrive = rDrive;
    }
    if (spring) initialSpringScale = spring->LocalScale();
}

void Suspension::PoseParts(const Object& fork) {
    if (frontSuspensionMesh) frontSuspensionMesh->SetRotation(fork.Rotation());
    if (!spring || !rSuspension) return;
    const float swing = rSuspension->EulerAngles().x;
    if (swing > 0 && swing < fullSquash) spring->SetLocalScale(initialSpringScale - upAxis * (swing / fullSquash));
}

}  // namespace brakvel
