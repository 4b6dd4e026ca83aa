#pragma once

#include <vector>

#include "engine/physics/BodyState.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/JointRows.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Touches.h"

namespace brakvel {

/// The private side of Physics: the lists of all that is live, and the order of a step.
class Simulation {
public:
    explicit Simulation(Resources& resources);

    void Step();
    /// Builds what has come or changed since it was last called.
    void Settle();
    float SubStep() const { return Time::fixedStep / static_cast<float>(settings.subSteps); }

    uint64_t NewId() { return nextId++; }
    void BuildLater(ColliderState& collider) { unbuilt.emplace_back(collider); }
    void Follow(ColliderState& collider) { followers.push_back(&collider); }
    void StopFollowing(ColliderState& collider) { std::erase(followers, &collider); }
    void Add(BodyState& body);
    void Remove(BodyState& body);
    void NoteStaleBody() { hasStaleBody = true; }
    void Add(JointRows& joint) { joints.push_back(&joint); }
    void Remove(JointRows& joint) { std::erase(joints, &joint); }

    const PhysicsSettings settings;
    Dynamics dynamics;
    MeshShapes meshShapes;

private:
    void TakeChanges();
    void FindOverlaps();

    std::vector<Handle<ColliderState>> unbuilt;
    std::vector<ColliderState*> followers;
    std::vector<BodyState*> bodies;  ///< outer ones first, since moving an object moves its children
    std::vector<JointRows*> joints;
    Touches touches;
    uint64_t nextId = 0;
    bool hasStaleBody = false;
};

}  // namespace brakvel
