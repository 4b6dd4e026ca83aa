/*
 * Steers a vehicle after a navigation agent. A routine renews the destination at intervals, while
 * each frame turns the agent's desired velocity into the vehicle's own space and feeds it to the
 * controller.
 */
#include "game/traffic/AiNavMesh.h"

namespace brakvel {

namespace {

constexpr float chaseUpdateSeconds = 0.5f;

}  // namespace

BRAKVEL_COMPONENT(AiNavMesh);

void AiNavMesh::Describe(Fields& fields) {
    REQUIRED(agent);
    FIELD(target);
    FIELD(UpdateSpeed);
    REQUIRED(controller);
    OPERATION(Enable);
    OPERATION(Disable);
}

void AiNavMesh::OnFrame() {
    const Vec3 wish = GetObject().DirectionToLocal(agent->DesiredVelocity());
    controller->ProvideInputs(Clamp(wish.z, -1, 1), Clamp(wish.x, -1, 1), 0);
}

void AiNavMesh::Enable() {
    SetEnabled(true);
    UpdateSpeed = chaseUpdateSeconds;
    // Enabling twice keeps the first routine, so two never run together.
    if (!f) f = Start(Follow());
}

void AiNavMesh::Disable() {
    if (f) f->Stop();
    f.reset();
    SetEnabled(false);
}

Routine AiNavMesh::Follow() {
    // Read once, so a new `UpdateSpeed` has no effect on a running routine.
    const float interval = UpdateSpeed;
    while (IsEnabled()) {
        if (target) agent->SetDestination(target->Position());
        co_await Seconds(interval);
    }
}

}  // namespace brakvel
