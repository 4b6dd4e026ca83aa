#pragma once

#include <memory>

#include "engine/render/DrawStats.h"

namespace brakvel {

class World;

/// Draws all canvases over the bound framebuffer. Needs the GL context to be current from birth to death.
class CanvasPainter {
public:
    explicit CanvasPainter(World& world);
    ~CanvasPainter();

    DrawStats Paint();

private:
    struct Gpu;

    World& world;
    std::unique_ptr<Gpu> gpu;
};

}  // namespace brakvel
