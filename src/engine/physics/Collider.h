#pragma once

#include <memory>

#include "engine/core/Axis.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"

namespace brakvel {

class RigidBody;
struct ColliderState;
struct Model;
struct Shape;

/// A solid shape or a trigger. It belongs to the nearest RigidBody on or above its object. A solid one without a body
/// is scenery: it costs nothing in a step, and stays where it was first found. What moves needs a kinematic body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;
    void Validate(const Json& data) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidBody* Body() const;
    /// Takes up a change of its fields, scale, layer or parent, or of its place if it is scenery or part of a body.
    void Refresh();
    /// The box around it, in the world's axes.
    Bounds WorldBounds() const;

    bool isTrigger = false;
    Asset<PhysicMaterial> material;  ///< optional

private:
    friend struct ColliderState;

    /// `convex` is asked of the colliders of a moving body.
    virtual Shape MakeShape(const Vec3& scale, bool convex) const = 0;

    std::unique_ptr<ColliderState> state;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    Vec3 size{1};

private:
    Shape MakeShape(const Vec3& scale, bool convex) const override;
};

class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    float radius = 0.5f;
    /// Metres that it yields, like a tyre, when it rolls fast into a kerb or the foot of a ramp.
    float give = 0;

private:
    Shape MakeShape(const Vec3& scale, bool convex) const override;
};

class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
    Axis direction = Axis::y;

private:
    Shape MakeShape(const Vec3& scale, bool convex) const override;
};

/// A model's triangles; as a trigger, or on a body that is not kinematic, their convex hull.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void SetModel(Asset<Model> newModel);

    Asset<Model> model;

private:
    Shape MakeShape(const Vec3& scale, bool convex) const override;
};

}  // namespace brakvel
