#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace brakvel {

struct PointerEvent {
    enum class Kind { down, move, up, cancel };
    Kind kind;
    int id;         ///< one for each finger
    Vec2 position;  ///< pixels from the bottom left
};

struct KeyEvent {
    std::string key;  ///< "W", "Space", "Left", "Escape", "Return", "Left Ctrl", "1"
    bool down;
};

/// Fingers, keys and the accelerometer. The window or the driver feeds it; what was fed shows in the next frame.
class Input : public System {
public:
    /// The mouse, or the first finger on a touch screen.
    static constexpr int primaryPointer = 0;

    explicit Input(World& world) : time(world.time) {}

    void Feed(const PointerEvent& event);
    void Feed(KeyEvent event);
    void FeedWheel(float notches);
    void SetAcceleration(const Vec3& gravities) { acceleration = gravities; }
    /// Cancels every finger and lifts every key.
    void ReleaseAll();

    /// This frame's events, in order, also those that a control has taken. A press and its release never share a
    /// frame.
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents; }
    const std::vector<KeyEvent>& KeyEvents() const { return keyEvents; }
    float Wheel() const { return wheel; }
    /// In the order in which they went down.
    const std::vector<std::string>& HeldKeys() const { return heldKeys; }

    /// A control has taken the key while it is held: its press and its release are the control's, and the rest of
    /// the game no longer sees them. Whether it is held is still the keyboard's.
    void Claim(std::string_view key);

    bool KeyHeld(std::string_view key) const;
    /// Went down in this frame, and no control took it.
    bool KeyPressed(std::string_view key) const;
    /// Went up in this frame, and no control had taken it.
    bool KeyReleased(std::string_view key) const;
    /// "Jump".
    bool ButtonHeld(std::string_view name) const;
    /// "Horizontal" and "Vertical" in -1..1; "Mouse X" and "Mouse Y", a tenth of the pixels moved in this frame.
    float RawAxis(std::string_view name) const;
    /// As RawAxis, but the two key axes take a third of a second to get there.
    float Axis(std::string_view name) const;

    bool PointerHeld() const;
    bool PointerPressed() const;
    Vec2 PointerPosition() const { return pointerPosition; }

    /// In g. On a desktop the steering keys tip it along x.
    Vec3 Acceleration() const;

    void Run(Phase phase) override;

private:
    void TakeKeys();
    void TakePointers();
    bool IsClaimed(std::string_view key) const;
    bool HasEvent(std::string_view key, bool down) const;

    const Time& time;
    std::vector<PointerEvent> fedPointers, pointerEvents;
    std::vector<KeyEvent> fedKeys, keyEvents;
    std::vector<std::string> heldKeys, claimedKeys;
    std::vector<int> heldPointers;
    Vec2 pointerPosition{0}, pointerMotion{0}, smoothedAxes{0};
    Vec3 acceleration{0};
    float fedWheel = 0, wheel = 0;
};

}  // namespace brakvel
