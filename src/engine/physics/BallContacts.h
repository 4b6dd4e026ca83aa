#pragma once

#include <vector>

#include "engine/physics/Bullet.h"

namespace brakvel {

/// The contacts of balls, which wheels are, with fixed meshes and boxes.
///
/// Left to Bullet, a fast ball trips over the seams of flat ground: it meets the next triangle's edge, whose normal
/// leans back. And contact points kept from the last step have turned with the ball. So these contacts are found anew
/// in each sub-step, and those that lie under the surface of a nearer one are dropped, whichever collider they are of.
class BallContacts {
public:
    explicit BallContacts(btDispatcher& dispatcher) : dispatcher(dispatcher) {}

    /// False when the pair is not a ball with a mesh or a box.
    bool Collect(const btCollisionObject& a, const btCollisionObject& b);
    /// Hands what was collected to the solver.
    void Publish(float seconds);
    /// After solving.
    void Release();

private:
    struct Candidate {
        const btRigidBody* ball;
        const btCollisionObject* surface;
        btVector3 point, normal;  ///< on the surface
        float gap;                ///< negative when they overlap
        bool kept = false;
    };

    /// How hard a contact pushed in the last sub-step, for the solver to start from.
    struct Support {
        const btCollisionObject* ball;  ///< only compared
        btVector3 normal;
        float impulse;
    };

    float LastImpulse(const Candidate& candidate) const;
    void CollectMesh(const btRigidBody& ball, const btCollisionObject& mesh);
    void CollectBox(const btRigidBody& ball, const btCollisionObject& box);
    bool IsHidden(const Candidate& candidate, size_t firstOfBall) const;
    void AddManifold(const Candidate& candidate, float seconds);

    btDispatcher& dispatcher;
    std::vector<Candidate> candidates;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<Support> supports;
};

}  // namespace brakvel
