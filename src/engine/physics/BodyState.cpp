/*
 * Keeps a Bullet body and a `RigidBody` with its object in step. `TakeChanges` carries shape,
 * mass, pose and velocity to Bullet; `Accelerate` applies loads, gravity and drag and notes where
 * the first collider is, which `StopTunnelling` compares with where it ended up; `MoveObject`
 * writes the outcome back. Bullet's transform sits at the centre of mass and the object's at its
 * origin, with `center` as the offset between them. Changed colliders only mark the body stale,
 * and `RebuildIfStale` does the work later.
 */
#include "engine/physics/BodyState.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rays.h"
#include "engine/physics/Simulation.h"

namespace brakvel {
namespace {

constexpr float sleepSpeed = 0.12f;  // m/s
constexpr float sleepSpin = 0.4f;    // radians a second
constexpr float shapelessSize = 0.5f;

Vec3 Freedom(const std::array<bool, 3>& frozen) { return {!frozen[0], !frozen[1], !frozen[2]}; }

// The diagonal for a solid box: a mass of 12 and a size of (1, 2, 3) give (13, 10, 5).
Vec3 BoxInertia(float mass, const Vec3& size) {
    const Vec3 squares = size * size;
    return mass / 12 * Vec3{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
}

}  // namespace

BodyState::BodyState(RigidBody& body, Simulation& simulation)
    : body(body), simulation(simulation), solved(0, nullptr, &noShape), kinematic(body.isKinematic) {
    for (const Object* above = body.GetObject().Parent(); above; above = above->Parent()) ++depth;
    occupant.isBody = true;
    solved.setUserPointer(&occupant);
    solved.setFlags(0);  // no gyroscopic torque
    solved.setSleepingThresholds(sleepSpeed, sleepSpin);
    // The pose last exchanged with the object. `TakePose` takes a difference from it as a move
    // made from outside.
    seenPosition = body.GetObject().Position();
    seenRotation = body.GetObject().Rotation();
    solved.setWorldTransform(ToBullet(seenPosition, seenRotation));
    simulation.Add(*this);
}

BodyState::~BodyState() {
    simulation.Remove(*this);
    if (solved.isInWorld()) simulation.dynamics.removeRigidBody(&solved);
}

const RigidBody& BodyState::AssemblyOf(const RigidBody& body) {
    // The search starts at the body's own object, so the nearest body with `selfCollision` off
    // wins, itself included.
    for (const Object* object = &body.GetObject(); object; object = object->Parent())
        if (const auto* whole = object->Get<RigidBody>(); whole && !whole->selfCollision) return *whole;
    return body;
}

void BodyState::Add(const ColliderState& collider) {
    occupant.colliders.push_back(&collider);
    stale = true;
    simulation.NoteStaleBody();
}

void BodyState::Remove(const ColliderState& collider) {
    std::erase(occupant.colliders, &collider);
    stale = true;
    simulation.NoteStaleBody();
}

void BodyState::NoticeSwitches() {
    const bool layerChanged =
        !occupant.colliders.empty() && occupant.colliders[0]->collider.GetObject().Layer() != occupant.layer;
    // A stale body picks up a new layer when it is rebuilt, so only a switch of `isKinematic`
    // matters then. The first collider's layer stands for the whole body.
    if (kinematic == body.isKinematic && (stale || !layerChanged)) return;
    kinematic = body.isKinematic;
    stale = true;
    simulation.NoteStaleBody();
    // The tree can also hold colliders of other bodies, which are left alone.
    for (Collider* collider : body.GetObject().GetAllInTree<Collider>())
        if (collider->Body() == &body) collider->Refresh();
}

void BodyState::RebuildIfStale() {
    if (!std::exchange(stale, false)) return;
    // Out of the world while its shape changes, because Bullet keeps bounds and pairs made from
    // the old one.
    if (solved.isInWorld()) simulation.dynamics.removeRigidBody(&solved);
    occupant.assembly = &AssemblyOf(body);
    if (!occupant.colliders.empty()) occupant.layer = occupant.colliders[0]->collider.GetObject().Layer();
    BuildShape();
    // Needs the extent and thickness from `BuildShape`, and must precede `addRigidBody`: a mass of
    // 0 marks the body static, and Bullet sorts bodies by that when they are added.
    TakeMass();
    TakePose();
    simulation.dynamics.addRigidBody(&solved);
    if (!kinematic) solved.forceActivationState(ACTIVE_TAG);
    solved.setDeactivationTime(0);
}

void BodyState::BuildShape() {
    geometries.clear();
    extent = {};
    compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const ColliderState* collider : occupant.colliders) {
        // Bullet's compound does not own its children, so they are held here too.
        geometries.push_back(collider->shape.geometry);
        compound->addChildShape(collider->inOwner, geometries.back().get());
        btVector3 min, max;
        geometries.back()->getAabb(collider->inOwner, min, max);
        extent.Include(FromBullet(min));
        extent.Include(FromBullet(max));
        // Half the shortest side of the first collider's box: 0.1 for a box of 2 by 0.2 by 1, or
        // the radius of a ball.
        if (geometries.size() == 1) thickness = (max - min)[(max - min).minAxis()] / 2;
    }

    // A lone ball goes without a compound, so that its shape type stays visible; `BallContacts`
    // recognises balls by it.
    const bool plainBall =
        geometries.size() == 1 && geometries[0]->getShapeType() == SPHERE_SHAPE_PROXYTYPE && !body.centerOfMass;
    if (geometries.empty() || plainBall) compound.reset();
    solved.setCollisionShape(compound ? compound.get() : plainBall ? geometries[0].get() : &noShape);
    PlaceShapes();
}

void BodyState::PlaceShapes() {
    if (!compound) return;
    // Children lie relative to the centre of mass: with the centre at x = 0.5, a collider at 2
    // goes to 1.5. The bounds are recomputed once, after the loop.
    const btTransform fromCenter = ToBullet(-center, noRotation);
    for (int index = 0; index < compound->getNumChildShapes(); ++index)
        compound->updateChildTransform(index, fromCenter * occupant.colliders[index]->inOwner, false);
    compound->recalculateLocalAabb();
}

Vec3 BodyState::WantedCenter() const {
    // A centre set by hand is in the object's space and must be scaled. Otherwise the middle of
    // the colliders serves, or the origin when there are none.
    if (body.centerOfMass) return *body.centerOfMass * body.GetObject().WorldPose().scale;
    return extent.IsEmpty() ? Vec3{0} : extent.Center();
}

void BodyState::TakeChanges() {
    // A lone ball is its body's whole shape, and cannot be offset.
    if (body.centerOfMass && !compound && !geometries.empty()) stale = true;
    RebuildIfStale();
    // Mass and pose come before velocity, because a sudden torque is divided by the inertia that
    // they refresh.
    TakeMass();
    TakePose();
    TakeVelocity();
    stepStart = ObjectTransform();
    // Passes the distance that the coming step covers: at 10 m/s and a step of 0.02 s, 0.2 m.
    if (solved.isActive() && !geometries.empty())
        simulation.dynamics.UpdateBounds(solved, solved.getLinearVelocity() * Time::fixedStep);
}

void BodyState::TakeMass() {
    if (kinematic) return solved.setMassProps(0, {0, 0, 0});
    Vec3 inertia = BoxInertia(body.mass, extent.IsEmpty() ? Vec3{shapelessSize} : extent.Size());
    // A solid ball has 2/5 of its mass times its radius squared: 10 kg at a radius of 0.5 gives 1.
    if (!compound && !geometries.empty()) inertia = Vec3{0.4f * body.mass * thickness * thickness};
    // To Bullet an inertia of 0 is an infinite one.
    solved.setMassProps(body.mass, ToBullet(body.inertia.value_or(inertia) * Freedom(body.constraints.rotation)));
    solved.setLinearFactor(ToBullet(Freedom(body.constraints.position)));
}

void BodyState::TakePose() {
    const Pose& pose = body.GetObject().WorldPose();
    const Vec3 wantedCenter = WantedCenter();
    const bool moved = pose.position != seenPosition, turned = pose.rotation != seenRotation;
    if (moved || turned || wantedCenter != center) {
        // What did not change keeps Bullet's value, which the object's has lost digits of.
        btTransform transform = ObjectTransform();
        if (moved) transform.setOrigin(ToBullet(seenPosition = pose.position));
        if (turned) transform.setRotation(ToBullet(seenRotation = pose.rotation));
        // Comes after `ObjectTransform`, which needs the old centre, and before the next line,
        // which needs the new one.
        if (wantedCenter != center) MoveCenter(wantedCenter);
        solved.setWorldTransform(transform * ToBullet(center, noRotation));
        solved.activate();
    }
    // Runs even when nothing moved, since `TakeMass` may have changed the inertia.
    solved.updateInertiaTensor();
}

void BodyState::MoveCenter(const Vec3& newCenter) {
    // Must come before `center` is overwritten, since the shift is the difference between the two.
    simulation.dynamics.ShiftContacts(solved, ToBullet(newCenter - center));
    center = newCenter;
    PlaceShapes();
}

void BodyState::TakeVelocity() {
    if (kinematic) {
        solved.setLinearVelocity({0, 0, 0});
        solved.setAngularVelocity({0, 0, 0});
        return;
    }
    // Sudden loads change the velocity at once, with no time factor, unlike the lasting ones in
    // `Accelerate`.
    const RigidBody::Load& sudden = body.sudden;
    const Vec3 velocity = body.velocity + sudden.linear;
    const Vec3 spin =
        body.angularVelocity + sudden.angular + FromBullet(solved.getInvInertiaTensorWorld() * ToBullet(sudden.torque));
    // Wakes the body only for a real change, so that one at rest can stay asleep.
    if (velocity != FromBullet(solved.getLinearVelocity()) || spin != FromBullet(solved.getAngularVelocity()) ||
        body.lasting != RigidBody::Load{})
        solved.activate();
    solved.setLinearVelocity(ToBullet(velocity));
    solved.setAngularVelocity(ToBullet(spin));
}

void BodyState::Accelerate(float seconds) {
    // Noted ahead of the early return, for `StopTunnelling` to measure from.
    if (!occupant.colliders.empty()) coreBefore = occupant.colliders[0]->WorldTransform().getOrigin();
    if (kinematic || !solved.isActive()) return;
    const RigidBody::Load& load = body.lasting;
    const Vec3 gravity = body.useGravity ? simulation.settings.gravity : Vec3{0};
    const Vec3 turning = load.angular + FromBullet(solved.getInvInertiaTensorWorld() * ToBullet(load.torque));
    Vec3 velocity = FromBullet(solved.getLinearVelocity()) + (gravity + load.linear) * seconds;
    Vec3 spin = FromBullet(solved.getAngularVelocity()) + turning * seconds;
    // A drag of 2 over 0.02 s leaves 0.96 of the speed. Without the clamp, a drag times seconds
    // above 1 would reverse the motion.
    velocity *= Clamp01(1 - body.drag * seconds);
    spin *= Clamp01(1 - body.angularDrag * seconds);
    Restrain(velocity, spin);
    solved.setLinearVelocity(ToBullet(velocity));
    solved.setAngularVelocity(ToBullet(spin));
}

void BodyState::Restrain(Vec3& velocity, Vec3& spin) const {
    if (body.constraints != Constraints{}) {
        const btMatrix3x3& axes = solved.getWorldTransform().getBasis();
        velocity *= Freedom(body.constraints.position);
        // Multiplying by `axes` from the right turns the spin into the body's own axes, where the
        // frozen ones are zeroed, and from the left turns it back. Frozen positions are along the
        // world's axes instead.
        spin = FromBullet(axes * (ToBullet(spin) * axes * ToBullet(Freedom(body.constraints.rotation))));
    }
    // Shortens the spin but keeps its axis: 20 against a limit of 7 is scaled by 0.35.
    if (const float rate = Length(spin); rate > body.maxAngularVelocity) spin *= body.maxAngularVelocity / rate;
}

// A contact pushes a shape out on the side where its middle is, so it is enough that the middle never crosses a
// surface.
void BodyState::StopTunnelling() {
    if (occupant.colliders.empty() || !solved.isActive()) return;
    const btVector3 core = occupant.colliders[0]->WorldTransform().getOrigin();
    // A short move cannot have carried the middle far through a surface, which spares a ray: at a
    // thickness of 0.1, anything below 0.07.
    if (core.distance(coreBefore) < thickness * 0.7f) return;
    // Only colliders without a body count, and only those that this one may touch.
    const auto hit = CastRay(simulation.dynamics, coreBefore, core, [&](const Occupant& other) {
        return !other.isBody && simulation.dynamics.MayTouch(occupant, other);
    });
    if (!hit) return;
    // Puts the middle half a thickness in front of the surface and leaves the velocity as it is.
    solved.translate(hit->point + hit->normal * (thickness / 2) - core);
}

// Undoes the offset of the centre, turned with the body, to get the object's own pose.
btTransform BodyState::ObjectTransform() const {
    const btTransform& transform = solved.getWorldTransform();
    return btTransform(transform.getBasis(), transform * ToBullet(-center));
}

void BodyState::MoveObject() {
    // Loads last for one step, so they are dropped here even for a kinematic body.
    body.lasting = body.sudden = {};
    if (kinematic) return;
    body.velocity = FromBullet(solved.getLinearVelocity());
    body.angularVelocity = FromBullet(solved.getAngularVelocity());

    // One that sleeps must still be put back when a body above it has dragged its object along.
    Object& object = body.GetObject();
    if (!solved.isActive() && object.Position() == seenPosition && object.Rotation() == seenRotation) return;
    const btTransform transform = ObjectTransform();
    object.Place(FromBullet(transform.getOrigin()), FromBullet(transform.getRotation()));
    object.NoteStepMotion(FromBullet(stepStart.getOrigin()), FromBullet(stepStart.getRotation()));
    // Read back from the object rather than from Bullet, or the rounding in between would look
    // like a move to `TakePose`.
    seenPosition = object.Position();
    seenRotation = object.Rotation();
}

}  // namespace brakvel
