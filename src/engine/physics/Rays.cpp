/*
 * Finds the nearest solid surface along a segment. Bullet's broadphase picks out the objects whose
 * boxes the segment crosses, and Search tries their colliders one by one in each collider's own
 * space. Spheres and boxes are solved directly, other shapes by Bullet. Each hit shortens the
 * segment for the tries after it, so a later hit can only be as near or nearer.
 */
#include "engine/physics/Rays.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/ColliderState.h"
#include "engine/physics/Dynamics.h"

namespace brakvel {
namespace {

/// Where a segment enters a shape, in the shape's space. Bullet's casts against convex shapes are iterative and give
/// rough normals, so the two that bikes ride on and with are worked out here.
struct Entry {
    // Of the way along the segment. It may fall below 0, when the start is already past the
    // surface, or above 1; Try() drops both.
    float fraction;
    btVector3 normal;
};

std::optional<Entry> EnterSphere(float radius, const btVector3& from, const btVector3& way) {
    const float nearest = -from.dot(way) / way.length2();
    // The square of half the chord, negative on a miss. Radius 1, from (0, 0, -3) and way (0, 0,
    // 4) give nearest 0.75 and depth 1, so the sphere is entered at 0.5, at (0, 0, -1).
    const float depth = radius * radius - (from + way * nearest).length2();
    if (depth < 0) return {};
    const float fraction = nearest - std::sqrt(depth / way.length2());
    return Entry{fraction, (from + way * fraction) / radius};
}

std::optional<Entry> EnterBox(const btVector3& half, const btVector3& from, const btVector3& way) {
    Entry entry{-infinity, {0, 0, 0}};
    float leaves = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to a pair of faces never crosses them: it lies between them all the
        // way or misses the box.
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        // The segment is inside once it has entered between all pairs of faces and left none, so
        // the last entry and the first exit count. The last entry also gives the normal.
        const float side = -Sign(way[axis]), enters = (side * half[axis] - from[axis]) / way[axis];
        leaves = std::min(leaves, (-side * half[axis] - from[axis]) / way[axis]);
        if (enters <= entry.fraction) continue;
        entry = {enters, {0, 0, 0}};
        entry.normal[axis] = side;
    }
    return entry.fraction <= leaves ? std::optional(entry) : std::nullopt;
}

std::optional<Entry> EnterAnyShape(btCollisionShape& shape, const btVector3& from, const btVector3& way) {
    btCollisionObject object;
    object.setCollisionShape(&shape);
    btCollisionWorld::ClosestRayResultCallback result(from, from + way);
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    const btQuaternion unturned = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, from + way), &object, &shape,
                                    btTransform::getIdentity(), result);
    // A hit at the very start of a convex shape is taken as a start inside it, and so as no hit.
    if (!result.hasHit() || (shape.isConvex() && result.m_closestHitFraction == 0)) return {};
    return Entry{result.m_closestHitFraction, result.m_hitNormalWorld};
}

std::optional<Entry> Enter(btCollisionShape& shape, const btVector3& from, const btVector3& way) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return EnterSphere(static_cast<btSphereShape&>(shape).getRadius(), from, way);
        case BOX_SHAPE_PROXYTYPE:
            return EnterBox(static_cast<btBoxShape&>(shape).getHalfExtentsWithMargin(), from, way);
        default: return EnterAnyShape(shape, from, way);
    }
}

class Search : public btBroadphaseRayCallback {
public:
    Search(const btVector3& from, const btVector3& to, const std::function<bool(const Occupant&)>& wanted)
        : from(from), way(to - from), wanted(wanted) {
        m_lambda_max = way.length();
        for (int axis = 0; axis < 3; ++axis) {
            // Bullet's box test wants the inverse of the unit direction, with the length apart in
            // `m_lambda_max`; a zero component gets a huge number in place of a division by zero.
            m_rayDirectionInverse[axis] = way[axis] == 0 ? BT_LARGE_FLOAT : m_lambda_max / way[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const Occupant& occupant = Occupant::Of(*proxy);
        // True asks for more objects. They do not come in order of distance, so no hit ends the
        // search.
        if (occupant.isTrigger || !wanted(occupant)) return true;
        for (const ColliderState* collider : occupant.colliders) Try(*collider);
        return true;
    }

    std::optional<SurfaceHit> nearest;

private:
    void Try(const ColliderState& collider) {
        const btTransform transform = collider.WorldTransform();
        // A body's broad box holds all of its colliders, so each is first tried against its own box; and past the
        // nearest hit so far nothing is looked for, which spares long rays most of a mesh.
        btScalar reach = nearest ? nearest->fraction : 1;
        btVector3 low, high, boxNormal;
        collider.shape.geometry->getAabb(transform, low, high);
        if (btScalar boxEntry = 1; !btRayAabb(from, from + way * reach, low, high, boxEntry, boxNormal)) return;
        // A vector times the basis is turned by its inverse, which takes the direction into the
        // collider's space without the translation.
        const auto entry =
            Enter(*collider.shape.geometry, transform.invXform(from), way * reach * transform.getBasis());
        if (!entry || entry->fraction < 0 || entry->fraction > 1) return;
        // The entry was measured on the shortened segment: 0.8 of a reach of 0.5 is 0.4 of the
        // whole.
        const btScalar fraction = entry->fraction * reach;
        nearest = {&collider, from + way * fraction, transform.getBasis() * entry->normal, fraction};
    }

    const btVector3 from, way;
    const std::function<bool(const Occupant&)>& wanted;
};

}  // namespace

std::optional<SurfaceHit> CastRay(Dynamics& dynamics, const btVector3& from, const btVector3& to,
                                  const std::function<bool(const Occupant&)>& wanted) {
    // The shape tests divide by the segment's length, so it must not be zero.
    if (from.distance2(to) == 0) return {};
    Search search(from, to, wanted);
    dynamics.getBroadphase()->rayTest(from, to, search);
    return search.nearest;
}

}  // namespace brakvel
