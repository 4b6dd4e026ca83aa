// The part of BicycleController that runs every frame: the keyboard, recorded rides and the bunny hop.

#include "engine/input/Input.h"
#include "game/bicycle/BicycleController.h"

namespace brakvel::KelvoScripts {
namespace {

constexpr float hopChargeRate = 8;  // a second

}  // namespace

// Input comes first because playback overwrites bunnyHopInputState, and BunnyHop must act on the
// value recorded for this frame.
void BicycleController::OnFrame() {
    ApplyCustomInput();
    BunnyHop();
}

void BicycleController::ApplyCustomInput() {
    ReadKeyboard(1.5f, 1);
    if (wayPointSystem.recordingState == RecordingState::Record) RecordWayPoint();
    if (wayPointSystem.recordingState == RecordingState::Playback) PlayWayPoint();
}

float BicycleController::WayPointInput(float instruction, float& axis, float sensitivity, float gravity,
                                       bool isRaw) const {
    return SmoothAxis(instruction, axis, sensitivity, gravity, isRaw, GetTime().realDelta);
}

void BicycleController::RecordWayPoint() {
    // Samples by frame number: with a frameIncrement of 3, frames 0, 3 and 6 each add a point and
    // those between add none.
    if (GetTime().frame % wayPointSystem.frameIncrement != 0) return;
    const Input& input = Use<Input>();
    const std::array movement{static_cast<int>(input.RawAxis("Horizontal")),
                              static_cast<int>(input.RawAxis("Vertical"))};
    wayPointSystem.Append({GetObject().Position(), GetObject().Rotation(), movement, sprint, bunnyHopInputState});
}

void BicycleController::PlayWayPoint() {
    // The same division finds the point again: at an increment of 3, frames 6 to 8 give index 2.
    // Playback stops before the last point, so five points play indices 0 to 3.
    const auto index = static_cast<size_t>(GetTime().frame / wayPointSystem.frameIncrement);
    if (index + 1 >= wayPointSystem.Size()) return;
    const WayPointSystem::WayPoint point = wayPointSystem.At(index);
    // A share of the gap that is left, not a speed: a delta of 0.02 s and an increment of 5 close
    // a tenth of it each frame.
    const float pull = DeltaTime() * wayPointSystem.frameIncrement;
    Object& frame = GetObject();
    frame.Place(Lerp(frame.Position(), point.position, pull), Lerp(frame.Rotation(), point.rotation, pull));

    const auto [steer, throttle] = point.movement;
    // Steer feeds both steering and lean, with lean at the slower rate; throttle feeds a smoothed
    // and a raw axis.
    WayPointInput(steer, customSteerAxis, 5, 5, false);
    WayPointInput(throttle, customAccelerationAxis, 1, 1, false);
    WayPointInput(steer, customLeanAxis, 1, 1, false);
    WayPointInput(throttle, rawCustomAccelerationAxis, 1, 1, true);
    sprint = point.sprint;
    bunnyHopInputState = point.bunnyHop;
}

void BicycleController::BunnyHop() {
    if (bunnyHopInputState == 1) {
        isBunnyHopping = true;
        // The decay below also runs while charging, so the charge levels off instead of growing:
        // at 0.02 s a frame, 0.16 is added and 16% taken away, which settles at 0.84.
        bunnyHopAmount += hopChargeRate * DeltaTime();
    }
    if (bunnyHopInputState == -1) Start(DelayBunnyHop());
    if (bunnyHopInputState == -1 && !isAirborne)
        rb->AddForce(GetObject().Up() * (bunnyHopAmount * bunnyHopStrength), ForceMode::velocityChange);
    else
        bunnyHopAmount = Clamp01(Lerp(bunnyHopAmount, 0, hopChargeRate * DeltaTime()));
}

Routine BicycleController::DelayBunnyHop() {
    co_await Seconds(0.5f);
    isBunnyHopping = false;
}

}  // namespace brakvel::KelvoScripts
