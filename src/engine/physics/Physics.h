#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

namespace brakvel {

class Simulation;

struct RayHit {
    Collider* collider;  ///< good until the end of the frame
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Every layer but "ignoreRays".
inline constexpr LayerMask rayLayers{~(1u << 2)};

/// The rigid-body world. Gravity, the solver's effort and which layers touch are in config/physics.
class Physics : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    /// Reads config/physics, once. Each component that needs this world calls it as its template is built, so that a
    /// faulty value stops that load with the file and its place, as a faulty field does.
    static void ReadSettings(Resources& resources);

    /// The nearest hit. Rays skip triggers, the backs of triangles, and any collider that they start inside.
    std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = infinity,
                                  LayerMask layers = rayLayers);

    void Run(Phase phase) override;

    /// For the components of this folder.
    Simulation& GetSimulation() { return *simulation; }

private:
    std::unique_ptr<Simulation> simulation;
};

}  // namespace brakvel
