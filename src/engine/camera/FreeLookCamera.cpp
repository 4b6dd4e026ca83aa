/*
 * Steers a chase camera from touch input: `Place` takes in this frame's pointer events, damps
 * heading and level back to zero after a rest, and passes the blended orbit to the boom.
 */
#include "engine/camera/FreeLookCamera.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"

namespace brakvel {

BRAKVEL_COMPONENT(FreeLookCamera);

void FreeLookCamera::Describe(Fields& fields) {
    VirtualCamera::Describe(fields);
    FIELD(top);
    FIELD(middle);
    FIELD(bottom);
    boom.Describe(fields);
    FIELD(dragGain);
    FIELD(restTime);
    FIELD_IN(returnTime, 0.01, 100);
}

void FreeLookCamera::Place(Shot& shot, float deltaTime, bool cut) {
    if (!follow) return VirtualCamera::Place(shot, deltaTime, cut);
    // Reset before the events are read, so a finger held across a cut no longer steers, while a
    // fresh touch can.
    if (cut) finger.reset();
    FollowFinger();
    rested = finger ? 0 : rested + deltaTime;
    if (cut || rested > restTime) {
        round.Follow(0, returnTime, deltaTime, cut);
        level.Follow(0, returnTime, deltaTime, cut);
    }
    // With the default orbits, level -0.5 lies halfway from middle to bottom: radius 3.5, height
    // 0.35.
    const Orbit& outer = level.value > 0 ? top : bottom;
    const float share = std::abs(level.value);
    const Orbit orbit{Lerp(middle.radius, outer.radius, share), Lerp(middle.height, outer.height, share)};
    boom.Place(shot, *this, orbit, round.value, deltaTime, cut);
}

// The first finger down outside the canvas steers until its own up or cancel; others are ignored.
void FreeLookCamera::FollowFinger() {
    for (const auto& [kind, id, position] : Use<Input>().PointerEvents()) {
        if (kind == PointerEvent::Kind::down && !finger && !Use<CanvasSystem>().Covers(position)) {
            finger = id;
            fingerPosition = position;
        }
        if (finger != id) continue;
        if (kind == PointerEvent::Kind::up || kind == PointerEvent::Kind::cancel) {
            finger.reset();
            continue;
        }
        // Both axes are divided by the screen height: at gain 200, a quarter of it turns 50
        // degrees.
        const Vec2 turn = (position - std::exchange(fingerPosition, position)) / GetWorld().screenSize.y * dragGain;
        round = {WrapAngle(round.value - turn.x)};
        level = {Clamp(level.value - turn.y, -1, 1)};
    }
}

}  // namespace brakvel
