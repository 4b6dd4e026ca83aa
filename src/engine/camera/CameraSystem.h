#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace brakvel {

class CameraDirector;
class VirtualCamera;

/// Knows the live virtual cameras, and has the directors work after the late calls.
class CameraSystem : public System {
public:
    explicit CameraSystem(World&) {}
    void Run(Phase phase) override;

    std::vector<VirtualCamera*> cameras;  ///< of equal priorities, the first counts
    std::vector<CameraDirector*> directors;
};

}  // namespace brakvel
