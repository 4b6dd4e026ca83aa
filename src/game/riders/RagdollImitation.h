#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

class BikeController;
class ConfigurableJoint;
class RagdollDrive;

/// On the root of a ragdoll, which is its pelvis, so that what follows the ragdoll follows the body. It puts the
/// ragdoll in the place and pose of the rider of the bike above it, and gives each limb a drive that follows the
/// ragdoll's own animated copy.
class RagdollImitation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void PopulateArrays();
    void AddJointFollowScript();
    /// Gives the ragdoll and its copy the rider's pose. Each drive asks for it after the first frame.
    void CopyInitialPositions();

    std::string limbTag = "TrackedLimb";
    int bodyPartMass = 1;             ///< kg
    float jointAngularDamping = 100;  ///< N m for a radian a second
    float Stiffness = 1000;           ///< N m for a radian
    float launchVelocityMultiplier = 1;

    Handle<Object> CharacterCopyPosition;    ///< the rider on the bike
    Handle<Object> CharacterCopyAnimations;  ///< the animated copy
    Handle<Object> animRoot;                 ///< its hips
    std::vector<Handle<Object>> allAnimTrans;
    std::vector<Handle<ConfigurableJoint>> confJoints;

protected:
    using DriveSetup = std::function<void(RagdollDrive&)>;

    virtual bool IsDriven() const { return true; }
    virtual void AddDrive(Object& limb, const DriveSetup& setup) = 0;

    Handle<BikeController> bike;

private:
    void FindPartners();
    void LiftOutOfGround();
};

}  // namespace brakvel
