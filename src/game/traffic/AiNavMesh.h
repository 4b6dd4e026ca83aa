#pragma once

#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Component.h"
#include "game/driving/DemoVehicleController.h"

namespace brakvel {

/// The police driver: keeps an agent's destination on the target and turns its wishes into throttle and steering.
class AiNavMesh : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Enable();
    void Disable();

    Handle<NavigationAgent> agent;
    Handle<Object> target;
    float UpdateSpeed = 0.1f;  ///< seconds between destination updates
    Handle<Varne::DemoVehicleController> controller;

private:
    Routine Follow();

    std::optional<Task> f;  ///< from Enable until Disable, even if the routine has ended
};

}  // namespace brakvel
