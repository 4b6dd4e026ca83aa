/*
 * Connects the world to its simulation: steps it in the physics phase, and answers ray queries by
 * casting a segment and turning the hit back into engine types.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rays.h"
#include "engine/physics/Simulation.h"

namespace brakvel {
namespace {

constexpr float longestRay = 2000;  // metres

}  // namespace

Physics::Physics(World& world) : simulation(std::make_unique<Simulation>(world.resources)) {}

Physics::~Physics() = default;

void Physics::ReadSettings(Resources& resources) { resources.Load<PhysicsSettings>(PhysicsSettings::path); }

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layers) {
    simulation->Settle();
    // The default distance is infinite, which would put the segment's end at infinity. As the
    // direction is normalised, the hit's fraction times this length is the distance in metres.
    const float length = std::min(maxDistance, longestRay);
    const auto hit = CastRay(simulation->dynamics, ToBullet(origin), ToBullet(origin + Normalized(direction) * length),
                             [&](const Occupant& occupant) { return layers.Holds(occupant.layer); });
    if (!hit) return {};
    return RayHit{&hit->collider->collider, FromBullet(hit->point), FromBullet(hit->normal), hit->fraction * length};
}

void Physics::Run(Phase phase) {
    if (phase == Phase::physics) simulation->Step();
}

}  // namespace brakvel
