/*
 * Finds the contacts of balls with static meshes and boxes, thins them out and gives them to
 * Bullet as manifolds of one point each. In a sub-step `Collect` gathers candidates, `Publish`
 * filters them and creates the manifolds, and `Release` must follow the solver, to save the
 * impulses and give the manifolds back. Those impulses are where `LastImpulse` starts matching
 * contacts in the next sub-step.
 */
#include "engine/physics/BallContacts.h"

#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/ColliderState.h"

namespace brakvel {
namespace {

constexpr float reach = 0.03f;         // metres from which a surface counts
constexpr float flush = 0.004f;        // metres that a seam may stand proud unnoticed
// Equals a normal tilted about 63 degrees from upright.
constexpr float steepestKerb = 0.45f;  // the least height of a normal that a tyre yields to
constexpr float maxJolt = 1;           // m/s that a yielding tyre passes on in a sub-step

bool IsBall(const btCollisionObject& object) {
    return !object.isStaticObject() && object.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

float RadiusOf(const btCollisionObject& ball) {
    return static_cast<const btSphereShape*>(ball.getCollisionShape())->getRadius();
}

template <class Visit>
struct TriangleVisitor : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners); }
    Visit visit;
};

/// The solver lets a ball close a gap within the sub-step, so reporting one is how the tyre yields.
float GapAfterYielding(const btRigidBody& ball, const btVector3& normal, float gap, float seconds) {
    // Surfaces too steep do not yield, and neither does a tyre already pressed in by its `give`:
    // the true gap then makes the solver push back fully.
    if (normal.y() < steepestKerb || -gap >= Occupant::Of(ball).colliders[0]->shape.give) return gap;
    const btVector3& velocity = ball.getLinearVelocity();
    // The lesser of the two yields only to rolling, so a landing stays hard: falling at 5 on flat
    // ground gives 5 and 0. Rolling at 10 against a normal of (-0.6, 0.8, 0) gives 6 and 6, of
    // which 5 is yielded; in 0.01 s that reports a gap of 0.05, and the solver stops just the
    // remaining 1 m/s.
    const float closing = -velocity.dot(normal), byRolling = -(velocity * btVector3{1, 0, 1}).dot(normal);
    const float yielded = std::min(closing, byRolling) - maxJolt;
    return yielded > 0 ? std::max(gap, yielded * seconds) : gap;
}

}  // namespace

bool BallContacts::Collect(const btCollisionObject& a, const btCollisionObject& b) {
    // If `a` is no ball, `b` is taken for one until the next line checks it. Two moving balls fail
    // there too, since the surface must be static.
    const btCollisionObject &ball = IsBall(a) ? a : b, &surface = IsBall(a) ? b : a;
    if (!IsBall(ball) || !surface.isStaticObject()) return false;
    const bool isMesh = surface.getCollisionShape()->isConcave();
    if (!isMesh && surface.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // A sleeping ball needs no contacts, but the pair still counts as one of these.
    if (!ball.isActive()) return true;

    const btRigidBody& body = *btRigidBody::upcast(&ball);
    isMesh ? CollectMesh(body, surface) : CollectBox(body, surface);
    return true;
}

void BallContacts::CollectMesh(const btRigidBody& ball, const btCollisionObject& mesh) {
    const btTransform& transform = mesh.getWorldTransform();
    // The triangles come in the mesh's own space, so the ball is brought there, and the results go
    // back to the world when they are stored.
    const btVector3 center = transform.invXform(ball.getCenterOfMassPosition());
    btSphereShape sphere(RadiusOf(ball));
    TriangleVisitor visitor([&](const btVector3* corners) {
        // Near the origin, where floats are fine enough for the normal.
        btTriangleShape triangle(corners[0] - center, corners[1] - center, corners[2] - center);
        btVector3 point, normal;
        float gap = 0, time = 1;
        if (!SphereTriangleDetector(&sphere, &triangle, reach).collide({0, 0, 0}, point, normal, gap, time, reach))
            return;
        candidates.push_back({&ball, &mesh, transform * (point + center), transform.getBasis() * normal, gap});
    });
    const btVector3 range = btVector3{1, 1, 1} * (RadiusOf(ball) + reach);
    static_cast<const btConcaveShape*>(mesh.getCollisionShape())
        ->processAllTriangles(&visitor, center - range, center + range);
}

void BallContacts::CollectBox(const btRigidBody& ball, const btCollisionObject& box) {
    const btTransform& transform = box.getWorldTransform();
    const btVector3 center = transform.invXform(ball.getCenterOfMassPosition());
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    // Clamping the centre to the box gives the nearest point of the box; a distance of 0 means
    // that the centre is inside.
    btVector3 point = center, normal{0, 0, 0};
    point.setMax(-half);
    point.setMin(half);
    float distance = center.distance(point);
    if (distance > RadiusOf(ball) + reach) return;
    if (distance > 0) {
        normal = (center - point) / distance;
    } else {
        // From inside, the way out is through the nearest face. In a box of half size 1, a centre
        // at (0.2, 0.9, 0) is 0.1 from the top, so the normal is +y, the point (0.2, 1, 0) and the
        // distance -0.1.
        const int face = (half - center.absolute()).minAxis();
        normal[face] = Sign(center[face]);
        point[face] = half[face] * normal[face];
        distance = -center.distance(point);
    }
    candidates.push_back({&ball, &box, transform * point, transform.getBasis() * normal, distance - RadiusOf(ball)});
}

void BallContacts::Publish(float seconds) {
    // Puts the candidates of one ball side by side, nearest first, which `IsHidden` relies on.
    std::ranges::sort(candidates, {},
                      [](const Candidate& each) { return std::pair(each.ball->getWorldArrayIndex(), each.gap); });
    size_t firstOfBall = 0;
    for (size_t index = 0; index < candidates.size(); ++index) {
        Candidate& candidate = candidates[index];
        if (candidate.ball != candidates[firstOfBall].ball) firstOfBall = index;
        // Settled before the next candidate is tested, because a dropped one must not hide others.
        candidate.kept = !IsHidden(candidate, firstOfBall);
        if (candidate.kept) AddManifold(candidate, seconds);
    }
    candidates.clear();
}

bool BallContacts::IsHidden(const Candidate& candidate, size_t firstOfBall) const {
    // Hidden means less than `flush` above the plane of a nearer, kept contact. On ground at
    // height 0 a seam at 0.002 goes, while a kerb's corner at 0.1 stays. The range ends before the
    // candidate itself, which must therefore be an element of `candidates`.
    return std::any_of(&candidates[firstOfBall], &candidate, [&](const Candidate& nearer) {
        return nearer.kept && (candidate.point - nearer.point).dot(nearer.normal) < flush;
    });
}

void BallContacts::AddManifold(const Candidate& candidate, float seconds) {
    const auto& [ball, surface, point, normal, gap, kept] = candidate;
    const btVector3 onBall = ball->getCenterOfMassPosition() - normal * RadiusOf(*ball);
    btManifoldPoint contact(ball->getWorldTransform().invXform(onBall), surface->getWorldTransform().invXform(point),
                            normal, GapAfterYielding(*ball, normal, gap, seconds));
    contact.m_positionWorldOnA = onBall;
    contact.m_positionWorldOnB = point;
    // Lets the solver start from the last push instead of from nothing.
    contact.m_appliedImpulse = LastImpulse(candidate);
    manifolds.push_back(dispatcher.getNewManifold(ball, surface));
    // Marked predictive because a yielded gap can exceed the distance that Bullet otherwise
    // asserts for a new point.
    manifolds.back()->addManifoldPoint(contact, /*isPredictive=*/true);
}

// Contacts are made anew, so an old one is recognised by its ball and a normal within about 8
// degrees. A new contact starts from 0.
float BallContacts::LastImpulse(const Candidate& candidate) const {
    for (const Support& support : supports)
        if (support.ball == candidate.ball && support.normal.dot(candidate.normal) > 0.99f) return support.impulse;
    return 0;
}

void BallContacts::Release() {
    supports.clear();
    for (btPersistentManifold* manifold : manifolds) {
        // Read before the manifold is released. Point 0 is its only one, and body 0 is the ball,
        // as `AddManifold` set them up.
        const btManifoldPoint& contact = manifold->getContactPoint(0);
        supports.push_back({manifold->getBody0(), contact.m_normalWorldOnB, contact.m_appliedImpulse});
        dispatcher.releaseManifold(manifold);
    }
    manifolds.clear();
}

}  // namespace brakvel
