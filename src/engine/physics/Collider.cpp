/*
 * Turns the fields of box, sphere, capsule and mesh colliders into Bullet shapes, and ties a
 * collider to the simulation while it is enabled. Enabling makes a ColliderState, which later
 * calls back into MakeShape with the object's world scale and finds its body through Body.
 * Dimensions are read only when a shape is built, so a later change to them needs Refresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Mesh.h"

namespace brakvel {
namespace {

float Largest(const Vec3& values) { return std::max({values.x, values.y, values.z}); }

}  // namespace

BRAKVEL_COMPONENT(BoxCollider);
BRAKVEL_COMPONENT(SphereCollider);
BRAKVEL_COMPONENT(CapsuleCollider);
BRAKVEL_COMPONENT(MeshCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    FIELD(isTrigger);
    FIELD(material);
}

void Collider::Validate(const Json&) { Physics::ReadSettings(GetWorld().resources); }

void Collider::OnEnable() { state = std::make_unique<ColliderState>(*this, Use<Physics>().GetSimulation()); }

void Collider::OnDisable() { state.reset(); }

// Starts at the collider's own object and passes over disabled bodies, so the next enabled one
// further up takes their place.
RigidBody* Collider::Body() const {
    for (const Object* above = &GetObject(); above; above = above->Parent())
        if (auto* body = above->Get<RigidBody>(); body && body->IsEnabled()) return body;
    return nullptr;
}

void Collider::Refresh() {
    if (state) state->Renew();
}

// Builds a fresh shape instead of asking the state, so it also works while the collider is
// disabled. A mesh without a model gives default Bounds.
Bounds Collider::WorldBounds() const {
    const Pose& pose = GetObject().WorldPose();
    const Shape shape = MakeShape(pose.scale, false);
    if (!shape.geometry) return {};
    btVector3 min, max;
    shape.geometry->getAabb(ToBullet(pose.position + pose.rotation * shape.offset, pose.rotation), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELD(center);
    FIELD(size);
}

// Bullet wants positive half extents: size 2 at scale -3 gives 3. The centre keeps its sign, so
// mirroring moves the box to the other side.
Shape BoxCollider::MakeShape(const Vec3& scale, bool) const {
    return {std::make_shared<btBoxShape>(ToBullet(glm::abs(size * scale) / 2.f)), center * scale};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELD(center);
    FIELD_IN(radius, 0.001, 10000);
    FIELD_IN(give, 0, 1);
}

Shape SphereCollider::MakeShape(const Vec3& scale, bool) const {
    return {std::make_shared<btSphereShape>(radius * Largest(glm::abs(scale))), center * scale, give};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELD(center);
    FIELD_IN(radius, 0.001, 10000);
    FIELD_IN(height, 0, 10000);
    FIELD(direction);
}

Shape CapsuleCollider::MakeShape(const Vec3& scale, bool) const {
    Vec3 across = glm::abs(scale);
    const float along = std::exchange(across[static_cast<int>(direction)], 0.f);
    const float scaledRadius = radius * Largest(across);
    // Bullet's capsule height leaves out the two caps. Radius 0.5 and height 2 along y at scale
    // (1, 3, 2) give a scaled radius of 1 and a shaft of 6 - 2 = 4. A height below two radii gives
    // a shaft of 0, which is a sphere.
    const float shaft = std::max(0.f, height * along - 2 * scaledRadius);

    Shape shape{.geometry = nullptr, .offset = center * scale};
    switch (direction) {
        case Axis::x: shape.geometry = std::make_shared<btCapsuleShapeX>(scaledRadius, shaft); break;
        case Axis::y: shape.geometry = std::make_shared<btCapsuleShape>(scaledRadius, shaft); break;
        case Axis::z: shape.geometry = std::make_shared<btCapsuleShapeZ>(scaledRadius, shaft); break;
    }
    return shape;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    FIELD(model);
}

void MeshCollider::SetModel(Asset<Model> newModel) {
    model = std::move(newModel);
    Refresh();
}

Shape MeshCollider::MakeShape(const Vec3& scale, bool convex) const {
    // ColliderState::Build leaves a collider without geometry out of the simulation until it is
    // renewed.
    if (!model) return {};
    if (convex) return {MeshShapes::Hull(*model, scale)};
    return {Use<Physics>().GetSimulation().meshShapes.Triangles(model, scale)};
}

}  // namespace brakvel
