/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's input.
 * Construction sets the hints, starts the video, and tries window settings until one gives a
 * context; an on-screen window is shown only after that. From then on `PumpEvents` is to be called
 * regularly: it sends mouse, touch, key and sensor events to `Input`, and focus and size to the
 * world. Pointer positions are in drawable pixels, counted from the bottom left.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <array>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/input/Presence.h"

namespace brakvel {
namespace {

// Zero would not do as a mark, since SDL can give it to a real finger.
constexpr int64_t noFinger = std::numeric_limits<int64_t>::min();
constexpr int smoothingSamples = 4;

// Needs a current context; without one the name is null and the answer is false.
bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return renderer.find(known) != renderer.npos; });
}

void StartVideo(Window::Kind kind) {
    // Hints must be set before the video starts. This one stops SDL from repeating each touch as a
    // mouse event, which would feed it to the game twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (kind == Window::Kind::offscreen) {
        // Leaves Ctrl+C to end the process, where SDL would turn it into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority beats a driver named in the environment. An on-screen window
        // instead respects such a choice, as `SDL_GetHint` also reads the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Left alone, the library falls back on a display that nobody can see, and grumbles while it looks.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (SDL_GetPlatform() == std::string_view("Linux"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(Format("there is no display to open a window on ({})", SDL_GetError()));
}

}  // namespace

Window::Window(const std::string& title, Vec2 size, Kind kind) {
    StartVideo(kind);
    Open(title, size, kind);
    // What follows concerns a person at a display: showing the window, waiting for its refresh,
    // and reading the phone's tilt.
    if (kind == Kind::offscreen) return;
    SDL_SetWindowMinimumSize(window, 320, 180);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    OpenAccelerometer();
}

Window::~Window() {
    if (accelerometer) SDL_SensorClose(accelerometer);
    // The context and window must go before SDL itself shuts down.
    Close();
    SDL_Quit();
}

void Window::Open(const std::string& title, Vec2 size, Kind kind) {
    // Only a context can tell what draws; multisampling would halve a software rasteriser's frame rate.
    if (TryOpen(title, size, kind, 0) && IsSoftwareRasteriser()) return;
    // A graphics card gets a second window with multisampling, or a plain one again if that fails.
    // When the first try gave no context, neither is attempted.
    if (context && (TryOpen(title, size, kind, smoothingSamples) || TryOpen(title, size, kind, 0))) return;
    // Copied before the cleanup, which may change SDL's error text. The cleanup is done here
    // because a constructor that throws never reaches the destructor.
    const std::string reason = SDL_GetError();
    Close();
    SDL_Quit();
    throw std::runtime_error(Format("this display has no OpenGL ES 3 ({})", reason));
}

bool Window::TryOpen(const std::string& title, Vec2 size, Kind kind, int samples) {
    // The sample count is fixed when a window is made, so each try starts with a new window. A
    // failed try may leave a window without a context, which the next `Close` removes.
    Close();
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    // SDL reads these while creating the window and context, so they must be set before both.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    const Uint32 onScreen = kind == Kind::onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                              static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | onScreen);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    return context != nullptr;
}

void Window::Close() {
    // The context goes before its window, and both pointers become null, so that closing twice
    // does no harm.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
}

void Window::OpenAccelerometer() {
    // The sensor is optional: on failure the pointer stays null and the game gets no acceleration
    // events.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(index);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // At least 1 each way, so that a window without area cannot cause a division by zero.
    return {std::max(width, 1), std::max(height, 1)};
}

bool Window::PumpEvents(World& world) {
    Input& input = world.Use<Input>();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Returns at once, with later events still in the queue and the screen size not
            // refreshed.
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: HandleWindowEvent(event, world); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: HandleMouse(event, world); break;
            case SDL_MOUSEWHEEL: input.FeedWheel(event.wheel.preciseY); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: HandleFinger(event, world); break;
            // A held key sends repeated key-downs; these are dropped, so that one press feeds one
            // event.
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // By place on the keyboard, so that W, A, S and D lie together on any layout.
                if (!event.key.repeat)
                    input.Feed(KeyEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
                break;
            case SDL_SENSORUPDATE: {
                // The sensor's axes are those of an upright phone; the game is played with it on its side.
                const float* push = event.sensor.data;
                // Changes m/s² into multiples of gravity. A reading of (9.80665, 0, 0) becomes (0,
                // -1, 0).
                input.SetAcceleration(Vec3{push[1], -push[0], -push[2]} / SDL_STANDARD_GRAVITY);
                break;
            }
        }
    }
    world.screenSize = PixelSize();
    return true;
}

void Window::HandleWindowEvent(const SDL_Event& event, World& world) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Releases that happen while another window has the focus may never arrive here, so
            // all fingers and held inputs are let go now.
            fingers.clear();
            world.Use<Input>().ReleaseAll();
            world.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: world.Use<Presence>().Leave(this); break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: world.Use<Presence>().Return(this); break;
    }
}

void Window::HandleMouse(const SDL_Event& event, World& world) {
    using enum PointerEvent::Kind;
    const bool moves = event.type == SDL_MOUSEMOTION;
    // Other buttons are ignored, but movement passes with or without a button held.
    if (!moves && event.button.button != SDL_BUTTON_LEFT) return;
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 fromTop = moves ? Vec2{event.motion.x, event.motion.y} : Vec2{event.button.x, event.button.y};
    // SDL counts in window units from the top. On a 400 by 300 window with 800 by 600 pixels,
    // (100, 75) becomes (200, 450).
    const Vec2 position = Vec2{fromTop.x, height - fromTop.y} / Vec2{width, height} * PixelSize();
    const auto kind = moves ? move : event.type == SDL_MOUSEBUTTONDOWN ? down : up;
    world.Use<Input>().Feed(PointerEvent{kind, Input::primaryPointer, position});
}

void Window::HandleFinger(const SDL_Event& event, World& world) {
    using enum PointerEvent::Kind;
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad is a mouse
    const auto kind = event.type == SDL_FINGERMOTION ? move : event.type == SDL_FINGERDOWN ? down : up;
    const int pointer = PointerOf(event.tfinger.fingerId);
    // Frees the place for the next finger; the event below still carries the old pointer id.
    if (kind == up) fingers[pointer] = noFinger;
    // Finger positions run from 0 to 1 from the top, so on 800 by 600 pixels (0.5, 0.25) becomes
    // (400, 450).
    world.Use<Input>().Feed(PointerEvent{kind, pointer, Vec2{event.tfinger.x, 1 - event.tfinger.y} * PixelSize()});
}

// The id is the finger's index in `fingers`: its own place if it has one, else the first free
// place, else a new one at the end. If fingers 0 and 1 are down and 0 lifts, the next finger
// becomes 0 while the other stays 1. Places are therefore marked free and never erased one by one,
// which would shift the ids of fingers still down.
int Window::PointerOf(int64_t finger) {
    auto place = std::ranges::find(fingers, finger);
    if (place == fingers.end()) place = std::ranges::find(fingers, noFinger);
    if (place == fingers.end()) place = fingers.insert(place, finger);
    *place = finger;
    return static_cast<int>(place - fingers.begin());
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace brakvel
