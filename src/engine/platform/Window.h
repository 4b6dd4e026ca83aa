#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_Sensor;

namespace brakvel {

class World;

/// A surface with a current OpenGL ES 3 context, and the events of the person in front of it.
class Window {
public:
    enum class Kind { onScreen, offscreen };

    /// Throws, with a message for the player, when there is no display or no ES 3.
    Window(const std::string& title, Vec2 size, Kind kind);
    Window(const Window&) = delete;
    ~Window();

    /// Hands the world its size, focus and input. False once the player has asked to quit.
    bool PumpEvents(World& world);
    void Present();

private:
    void Open(const std::string& title, Vec2 size, Kind kind);
    bool TryOpen(const std::string& title, Vec2 size, Kind kind, int samples);
    void Close();
    void OpenAccelerometer();
    Vec2 PixelSize() const;
    void HandleWindowEvent(const SDL_Event& event, World& world);
    void HandleMouse(const SDL_Event& event, World& world);
    void HandleFinger(const SDL_Event& event, World& world);
    int PointerOf(int64_t finger);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    _SDL_Sensor* accelerometer = nullptr;
    std::vector<int64_t> fingers;  ///< by pointer id; `noFinger` marks a free one
};

}  // namespace brakvel
