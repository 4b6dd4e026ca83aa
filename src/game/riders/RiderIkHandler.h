#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class BikeController;
class RiderAnimController;
class RigConstraint;

/// Small aimless moves of the head and torso.
struct NoiseProperties {
    void Describe(Fields& fields);

    bool useNoise = false;
    float noiseRange = 0;
    float speedScale = 1;  ///< the most changes a second
};

/// What both riders' procedural IK shares: the rig's targets, and how the body takes shocks and wheelies.
class RiderIkHandler : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 chestIKRange{0, 1}, hipIKRange{0, 1}, headIKRange{0, 1};  ///< the least and greatest weight
    NoiseProperties noiseProperties;
    /// The size of `wheeliePower` on an ordinary bike of the kind that this rider rides: the two kinds apply it in
    /// units of their own. A wheelie more than two thirds as strong as that heaves the body back.
    float standardWheeliePower = 0;

    Handle<Object> hipIKTarget, chestIKTarget, headIKTarget, leftFootIKTarget, rightFootIKTarget;
    Handle<RigConstraint> chestRange, hipRange, headRange;
    Vec3 hipOffset{0}, chestOffset{0}, headOffset{0};          ///< the targets' local positions at the start
    float initialChestRotationX = 0, initialHipRotationX = 0;  ///< their pitch then, degrees
    float turnAngleX = 0;                                      ///< the bike's pitch, -180..180, nose down positive
    float stuntModeBody = 0;
    Vec3 impact{0};           ///< the smoothed shock, against the front wheel's acceleration
    Vec3 velocity{0};         ///< its rate of change
    Vec3 impactDirection{0};  ///< the shock in the rider's axes
    float wheelieFactor = 0;  ///< 0..1

protected:
    /// The target of the two-bone constraint on that object. Throws ContentError without one.
    static Object& TargetOf(const Object* holder);

    void FindTargets(const RiderAnimController& rider, const Object* rightFootIK);
    void WeighTorso(const BikeController& bike);
    void FollowImpact(const BikeController& bike, float smoothTime);
    void FollowWheelie(const BikeController& bike);
    /// `held` is the share of its present rotation that the target keeps.
    static void Turn(Object& target, const Vec3& worldAngles, float held);
};

}  // namespace brakvel
