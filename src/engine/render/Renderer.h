#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawStats.h"

namespace brakvel {

class World;

/// Draws a world with the current OpenGL ES 3 context. It must be destroyed before both.
class Renderer {
public:
    explicit Renderer(World& world);
    ~Renderer();

    /// The main camera's view and the canvases over it, at the world's screen size, into the default framebuffer.
    DrawStats Draw();
    /// Waits until all that was drawn is complete.
    void Finish();
    /// Writes the frame just drawn. Throws when the file cannot be written.
    void SavePng(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace brakvel
