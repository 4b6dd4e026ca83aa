/*
 * Replaces the rider of a bike with a ragdoll in the same place and pose, moving at a multiple of
 * the bike's velocity. OnStart finds the rider and the animated copy, places the root at the
 * rider's hips, gathers limbs and joints, and adds a drive to each joint. The drives later call
 * back CopyInitialPositions, which passes the pose on and starts the copy's animator. Limbs of
 * rider, ragdoll and copy are matched by object name, so the three skeletons must share their
 * names.
 */
#include "game/riders/RagdollImitation.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/riders/RagdollDrive.h"
#include "game/riders/RiderAnimController.h"
#include "game/riding/BikeController.h"

namespace brakvel {
namespace {

constexpr std::string_view hipsName = "mixamorig:Hips";
constexpr std::string_view copyTag = "AnimationToFollow";
constexpr float copyFade = 0.2f;          ///< seconds in which the copy goes from the rider's pose to its clip
constexpr float groundClearance = 0.15f;  ///< metres that each bone starts above the ground
constexpr float deepestBurial = 1.5f;     ///< metres
constexpr JointProjection limbProjection{.distance = 5, .angle = 5};
constexpr int limbIterations = 4;

}  // namespace

void RagdollImitation::Describe(Fields& fields) {
    FIELD(limbTag);
    FIELD_IN(bodyPartMass, 1, 1000);
    FIELD(jointAngularDamping);
    FIELD(Stiffness);
    FIELD(launchVelocityMultiplier);
    STATE(CharacterCopyPosition);
    STATE(CharacterCopyAnimations);
    STATE(animRoot);
    STATE(allAnimTrans);
    STATE(confJoints);
}

void RagdollImitation::OnStart() {
    FindPartners();
    // Stays empty without a bike above or a rider on it, and the ragdoll is then left where it is.
    if (!CharacterCopyPosition) return;
    const Object& hips = *Handle(CharacterCopyPosition->FindBelow(hipsName));
    GetObject().Place(hips.Position(), hips.Rotation());
    // Without drives nothing calls CopyInitialPositions, so the lift has to happen here.
    if (!IsDriven()) return LiftOutOfGround();
    PopulateArrays();
    AddJointFollowScript();
}

void RagdollImitation::FindPartners() {
    bike = GetObject().GetInParents<BikeController>();
    if (!bike) return;
    if (const auto* rider = bike->GetObject().GetInTree<RiderAnimController>())
        CharacterCopyPosition = rider->GetObject();
    GetObject().ForEachInTree([&](Object& part) {
        if (part.HasTag(copyTag)) CharacterCopyAnimations = part;
    });
}

void RagdollImitation::PopulateArrays() {
    animRoot = CharacterCopyAnimations->FindChild(hipsName);
    allAnimTrans.clear();
    animRoot->ForEachInTree([&](Object& limb) {
        if (limb.HasTag(limbTag)) allAnimTrans.emplace_back(limb);
    });

    confJoints.clear();
    for (RigidBody* part : GetObject().GetAllInTree<RigidBody>()) {
        // Comes before the joint check, so a body without a joint also gets the bike's velocity,
        // though not the settings below.
        part->SetVelocity(bike->rb->Velocity() * launchVelocityMultiplier);
        auto* joint = part->GetObject().Get<ConfigurableJoint>();
        if (!joint) continue;
        confJoints.emplace_back(joint);
        joint->projection = limbProjection;
        part->solverIterations = limbIterations;
        part->mass = static_cast<float>(bodyPartMass);
        part->maxAngularVelocity = infinity;
    }
}

void RagdollImitation::AddJointFollowScript() {
    for (const Handle<ConfigurableJoint>& joint : confJoints) {
        // A joint with no namesake among the tagged limbs still gets a drive, but with no target
        // and no torque, so it hangs loose.
        AddDrive(joint->GetObject(), [&](RagdollDrive& drive) {
            for (const Handle<Object>& limb : allAnimTrans) {
                if (limb->Name() != joint->Name()) continue;
                drive.torqueForce = Stiffness;
                drive.angularDamping = jointAngularDamping;
                drive.target = limb;
            }
        });
    }
}

void RagdollImitation::CopyInitialPositions() {
    for (const Handle<ConfigurableJoint>& joint : confJoints) {
        Object& limb = joint->GetObject();
        // The pose goes from the rider to the ragdoll and from there to the copy. A limb that the
        // rider lacks keeps its own rotation, which the copy then takes, so ragdoll and copy agree
        // either way.
        if (const Object* onBike = CharacterCopyPosition->FindBelow(limb.Name()))
            limb.SetLocalRotation(onBike->LocalRotation());
        if (Object* inCopy = CharacterCopyAnimations->FindBelow(limb.Name()))
            inCopy->SetLocalRotation(limb.LocalRotation());
        joint->targetRotation = limb.LocalRotation();
    }
    if (auto* animator = CharacterCopyAnimations->Get<Animator>()) {
        // The copy must have its pose by now, since the fade starts from it; enabling the animator
        // earlier could move the limbs first.
        animator->FadeInFromPresentPose(copyFade);
        animator->SetEnabled(true);
    }
    // Follows the posing, because the lift depends on where the bones end up. Every drive's call
    // repeats it.
    LiftOutOfGround();
}

/// The rider has no colliders, so on a bike that has gone over they may be partly under the road.
void RagdollImitation::LiftOutOfGround() {
    float lift = 0;
    GetObject().FindChild(hipsName)->ForEachInTree([&](const Object& bone) {
        const float reach = deepestBurial + groundClearance;
        const Vec3 above = bone.Position() + upAxis * deepestBurial;
        // The ray starts 1.5 m above the bone and is 1.65 m long. A bone at ground level is hit at
        // 1.5 and needs 0.15 m; one buried 0.5 m is hit at 1.0 and needs 0.65 m; one more than
        // 0.15 m clear is not hit.
        if (const auto hit = Use<Physics>().Raycast(above, -upAxis, reach, bike->layerGround))
            lift = std::max(lift, reach - hit->distance);
    });
    // The whole ragdoll rises by the greatest need of any bone, which keeps the pose intact.
    GetObject().SetPosition(GetObject().Position() + upAxis * lift);
}

}  // namespace brakvel
