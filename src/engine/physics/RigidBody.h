#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace brakvel {

class BodyState;

enum class ForceMode {
    force,           ///< lasts through the next step
    acceleration,    ///< the same, whatever the mass
    impulse,         ///< all at once
    velocityChange,  ///< the same, whatever the mass
};

/// What a body may not do, x, y and z: move along the world's axes, turn about its own.
struct Constraints {
    void Describe(Fields& fields) {
        FIELD(position);
        FIELD(rotation);
    }
    bool operator==(const Constraints&) const = default;

    std::array<bool, 3> position{};
    std::array<bool, 3> rotation{};
};

inline constexpr Constraints freezeAll{{true, true, true}, {true, true, true}};

/// Makes its object move under forces, with the colliders on and below it as its shape. Its fields may be changed at
/// any time. Moving the object, or one of its ancestors, teleports the body; a teleport keeps its velocity.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnEnable() override;
    void OnDisable() override;

    const Vec3& Velocity() const { return velocity; }
    float Speed() const { return Length(velocity); }
    /// Radians a second about the world's axes.
    const Vec3& AngularVelocity() const { return angularVelocity; }
    Vec3 PointVelocity(const Vec3& worldPoint) const;
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& value);
    Vec3 WorldCenterOfMass() const;

    /// All in the world's axes. They act in the next physics step.
    void AddForce(const Vec3& amount, ForceMode mode = ForceMode::force);
    void AddTorque(const Vec3& amount, ForceMode mode = ForceMode::force);
    void AddForceAtPosition(const Vec3& amount, const Vec3& worldPoint, ForceMode mode = ForceMode::force);

    float mass = 1;                ///< kg
    float drag = 0;                ///< the share of its velocity lost in a second
    float angularDrag = 0.05f;     ///< the same for its spin
    float maxAngularVelocity = 7;  ///< radians a second
    bool useGravity = true;
    /// Moved by code alone. It stops other bodies, and carries those that are its children.
    bool isKinematic = false;
    /// Off: none of the colliders on and below its object touch one another, whichever body they belong to.
    /// A body below it that has this off too is a whole of its own, which they do touch.
    bool selfCollision = true;
    Constraints constraints;
    std::optional<Vec3> centerOfMass;  ///< in the object's space; else the middle of its colliders
    std::optional<Vec3> inertia;       ///< kg m² about the object's axes; else from its mass and colliders
    /// A joint is solved as often in a sub-step as the more exacting of its bodies asks; else as config/physics says.
    std::optional<int> solverIterations;

private:
    friend class BodyState;

    /// Pushes that wait for the next step.
    struct Load {
        bool operator==(const Load&) const = default;

        Vec3 linear{0};  ///< divided by the mass
        Vec3 torque{0};
        Vec3 angular{0};  ///< a torque that disregards the inertia
    };
    Load& LoadOf(ForceMode mode);

    Load lasting, sudden;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    std::unique_ptr<BodyState> state;
};

}  // namespace brakvel
