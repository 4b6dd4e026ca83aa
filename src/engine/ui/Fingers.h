#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerListener.h"

namespace brakvel {

class CanvasSystem;
class HitTest;

/// Follows each finger, and each key that stands in for one, from the control it lands on until it lets go.
class Fingers {
public:
    Fingers(World& world, const CanvasSystem& canvases) : world(world), canvases(canvases) {}

    void Update();
    /// Lifts every finger and key from the control, without a click. A key that is still held presses again, as
    /// soon as it can reach it, what acts there while held; a finger has to land anew.
    void LetGo(const Object& control);

private:
    struct Finger {
        Pointer pointer;
        std::string key = {};  ///< empty for a real finger
        Handle<Object> control = {};
        std::vector<Handle<Component>> listeners = {};  ///< those that heard it land
        bool dragging = false;
        bool late = false;  ///< a key that was already held when it came within reach of the control
    };
    using Call = void (PointerListener::*)(const Pointer&);

    void Take(const PointerEvent& event);
    void TakeRelease(const std::string& key);
    void TakeWheel(const Input& input);
    /// Whether a control took it.
    bool PressShortcut(const std::string& key, bool late);
    void Move(size_t index, const Vec2& position);
    /// Whether it took the finger: a late key, only when something there acts while held.
    bool Press(Finger finger, Object& control, const HitTest& hits);
    void Release(size_t index, bool mayClick);
    bool IsHeld(const Object* control) const;
    static void Tell(const Finger& finger, Call call);

    World& world;
    const CanvasSystem& canvases;
    std::vector<Finger> fingers;
};

}  // namespace brakvel
