/*
 * Runs one sub-step of Bullet's world from its separate stages, and decides which pairs may meet.
 * The broad phase offers pairs to needBroadphaseCollision, FindContacts turns the solid ones into
 * manifolds, and PrepareContacts sets their friction and bounce and reports them to Touches before
 * the solver runs. Triggers get no manifolds; Overlap tests two colliders directly. Each proxy
 * leads back to an Occupant, which holds the layer, assembly and colliders that these decisions
 * rest on.
 */
#include "engine/physics/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Touches.h"

namespace brakvel {
namespace {

constexpr float restingDepth = 0.002f;  // metres; a contact at exactly 0 would come and go
constexpr float slidingSpeed = 0.3f;    // m/s from which dynamic friction holds
constexpr float bodyMargin = 0.15f;     // metres that turning may carry a body beyond its swept bounds

const PhysicMaterial& MaterialOf(const ColliderState& state) {
    static const PhysicMaterial plain;
    return state.collider.material ? *state.collider.material : plain;
}

// Anything that is not a btRigidBody counts as still, which includes every collider that stands
// alone.
btVector3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3{0, 0, 0};
}

Vec3 VelocityOf(const btCollisionObject& object) {
    return FromBullet(VelocityAt(object, object.getWorldTransform().getOrigin()));
}

/// A collider on its own, as Bullet's narrow phase wants it.
struct Probe {
    explicit Probe(const ColliderState& collider) {
        object.setCollisionShape(collider.shape.geometry.get());
        object.setWorldTransform(collider.WorldTransform());
        object.setCollisionFlags(0);
    }
    // The wrapper points into this probe, so the probe must outlive it.
    btCollisionObjectWrapper Wrapped() const {
        return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
    }

    btCollisionObject object;
};

// Bullet also reports points that are still a little apart. Only a gap of 0 or less counts here,
// and one such point is enough.
struct OverlapResult : btManifoldResult {
    using btManifoldResult::btManifoldResult;
    void addContactPoint(const btVector3&, const btVector3&, btScalar gap) override { found |= gap <= 0; }

    bool found = false;
};

}  // namespace

Dynamics::Dynamics(const PhysicsSettings& settings, const Layers& layers)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // A layer that the settings don't name may touch all others, as far as their own masks allow
    // it.
    allowed.fill(allLayers);
    for (const auto& [name, mask] : settings.touches) allowed[layers.ReadLayer(name)] = mask;
    getPairCache()->setOverlapFilterCallback(this);
    // The flag marks Bullet's debug warning about static pairs as already given. Assigning the
    // flags also drops the default one, which makes the contact range relative to the shapes'
    // size.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);  // and a fixed contact range
    broadphase.m_fupdates = 0;  // the scenery's tree is not worth polishing in every step

    btContactSolverInfo& info = getSolverInfo();
    info.m_numIterations = settings.iterations;
    info.m_linearSlop = restingDepth;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Dynamics::AddAlone(btCollisionObject& object) {
    // Bullet's near callback skips a pair in which neither object is active. Were this one awake,
    // a body sleeping on it would still be tested in every sub-step.
    object.forceActivationState(ISLAND_SLEEPING);
    btVector3 min, max;
    const btCollisionShape& shape = *object.getCollisionShape();
    shape.getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(broadphase.createProxy(min, max, shape.getShapeType(), &object, -1, -1, &dispatcher));
}

void Dynamics::RemoveAlone(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // The search must come before destroyProxy, which drops the proxy's pairs. These are
    // broad-phase pairs, so bodies that are merely near wake too. A trigger holds nothing up and
    // needs no search.
    if (!Occupant::Of(object).isTrigger) {
        // What slept on it must fall.
        for (int index = 0; index < Pairs().size(); ++index) {
            const btBroadphasePair& pair = Pairs()[index];
            if (pair.m_pProxy0 == proxy) Occupant::ObjectOf(*pair.m_pProxy1).activate();
            if (pair.m_pProxy1 == proxy) Occupant::ObjectOf(*pair.m_pProxy0).activate();
        }
    }
    broadphase.destroyProxy(proxy, &dispatcher);
}

// Stretches the box only towards the movement. A body from 0 to 1 on x with a sweep of 2 covers 0
// to 3, and -0.15 to 3.15 with the margin; a sweep of -2 makes it -2 to 1 before the margin.
void Dynamics::UpdateBounds(btCollisionObject& object, const btVector3& sweep) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    min.setMin(min + sweep);
    max.setMax(max + sweep);
    const btVector3 margin = btVector3{1, 1, 1} * (object.isStaticObject() ? 0 : bodyMargin);
    broadphase.setAabb(object.getBroadphaseHandle(), min - margin, max + margin, &dispatcher);
}

// Bullet keeps contact points relative to the centre of mass. When that rises by 0.1, a point at
// -0.5 must become -0.6 to stay at the same spot. The body may be on either side of a manifold, so
// both are checked.
void Dynamics::ShiftContacts(const btRigidBody& body, const btVector3& shift) {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            if (manifold.getBody0() == &body) manifold.getContactPoint(point).m_localPointA -= shift;
            if (manifold.getBody1() == &body) manifold.getContactPoint(point).m_localPointB -= shift;
        }
    }
}

// Both masks must agree, so barring a layer on one side is enough. Two colliders without a body
// both have a null assembly, which counts as the same one, so they never touch.
bool Dynamics::MayTouch(const Occupant& a, const Occupant& b) const {
    return allowed[a.layer].Holds(b.layer) && allowed[b.layer].Holds(a.layer) && a.assembly != b.assembly;
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Occupant &a = Occupant::Of(*first), &b = Occupant::Of(*second);
    if (a.colliders.empty() || b.colliders.empty() || !MayTouch(a, b)) return false;
    // A trigger pairs with solids only, never with another trigger. Of two solids, at least one
    // must be a body, or there would be nothing to move.
    if (a.isTrigger || b.isTrigger) return a.isTrigger != b.isTrigger;
    return a.isBody || b.isBody;
}

// Works on the pair list as it stands and does not call FindPairs itself. Contacts must be
// prepared before solving, both because the solver uses their friction and bounce and because
// Touches wants the velocities from before the impact. The balls' contacts are released only once
// the solver is done with them.
void Dynamics::Advance(float seconds, Touches& touches) {
    getDispatchInfo().m_timeStep = getSolverInfo().m_timeStep = seconds;
    FindContacts(seconds);
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index)
        PrepareContacts(*dispatcher.getManifoldByIndexInternal(index), seconds, touches);
    calculateSimulationIslands();
    solveConstraints(getSolverInfo());
    integrateTransforms(seconds);
    updateActivationState(seconds);
    balls.Release();
}

void Dynamics::FindContacts(float seconds) {
    for (int index = 0; index < Pairs().size(); ++index) {
        btBroadphasePair& pair = Pairs()[index];
        const btCollisionObject &a = Occupant::ObjectOf(*pair.m_pProxy0), &b = Occupant::ObjectOf(*pair.m_pProxy1);
        // Collect comes last in the condition, so it never sees a trigger. A pair it accepts skips
        // Bullet's own narrow phase, and Publish follows when all pairs have been seen.
        if (Occupant::Of(a).isTrigger || Occupant::Of(b).isTrigger || balls.Collect(a, b)) continue;
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, getDispatchInfo());
    }
    balls.Publish(seconds);
}

void Dynamics::PrepareContacts(btPersistentManifold& manifold, float seconds, Touches& touches) {
    const btCollisionObject &a = *manifold.getBody0(), &b = *manifold.getBody1();
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& contact = manifold.getContactPoint(index);
        const btVector3 &point = contact.m_positionWorldOnA, &normal = contact.m_normalWorldOnB;
        const ColliderState& first = Occupant::Of(a).ColliderAt(point);
        const ColliderState& second = Occupant::Of(b).ColliderAt(contact.m_positionWorldOnB);
        const btVector3 velocity = VelocityAt(a, point) - VelocityAt(b, point);
        // The normal points from b to a, so this is positive while they approach: a falling at 3
        // m/s onto a resting b gives 3.
        const float closing = -velocity.dot(normal);

        const PhysicMaterial &one = MaterialOf(first), &other = MaterialOf(second);
        // Adding the closing speed back along the normal leaves the sliding part. A velocity of
        // (0.4, -3, 0) on level ground leaves 0.4, which is above the limit, so dynamic friction
        // applies.
        const bool slides = (velocity + normal * closing).length() > slidingSpeed;
        contact.m_combinedFriction =
            slides ? one.dynamicFriction * other.dynamicFriction : one.staticFriction * other.staticFriction;
        contact.m_combinedRestitution = std::max(one.bounciness, other.bounciness);

        // True if the gap will be used up within this sub-step. Closing at 3 m/s for 0.02 s covers
        // 0.06 m, so a gap of 0.05 presses and one of 0.07 does not. Touching at rest also counts,
        // as 0 <= 0.
        const bool presses = contact.getDistance() <= closing * seconds;
        touches.NoteContact(first, second, presses, FromBullet(point), FromBullet(normal),
                            VelocityOf(b) - VelocityOf(a));
    }
}

// Both colliders must have been built with geometry, since the probes take their shape and place.
bool Dynamics::Overlap(const ColliderState& a, const ColliderState& b) {
    const Probe first(a), second(b);
    const btCollisionObjectWrapper one = first.Wrapped(), other = second.Wrapped();
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    OverlapResult result(&one, &other);
    algorithm->processCollision(&one, &other, getDispatchInfo(), &result);
    // The algorithm lives in memory from the dispatcher, so it is destroyed by hand and then given
    // back, never deleted.
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.found;
}

}  // namespace brakvel
