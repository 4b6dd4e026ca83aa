/*
 * Turns a line in the world into key presses for the player's bike. `Track` keeps the bike's place
 * along the line, and `Follow` aims at points ahead of that place and picks a speed. Keys go
 * through the virtual `Hold`, and their state lives in `Input`.
 */
#include "drive/Autopilot.h"

#include "engine/input/Input.h"
#include "game/riding/BikeController.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

constexpr float lostDistance = 25;    ///< metres from the line at which it is searched anew, as after a reset
constexpr float steerDeadZone = 3;    ///< degrees
constexpr float bendSpeed = 8;        ///< m/s through a right angle
constexpr float anticipation = 0.2f;  ///< seconds

// Adding one length first keeps small negatives in range: on a closed line of 100 m, -2 becomes 98
// and 103 becomes 3.
float Wrapped(const Spline& line, float distance) {
    return line.IsClosed() ? std::fmod(distance + line.Length(), line.Length()) : distance;
}

}  // namespace

void Autopilot::Track(const Spline& line, const Vec3& position) {
    if (along < 0 || Distance(line.PositionAt(along), position) > lostDistance) along = line.NearestDistance(position);
    const float advance = Dot(position - line.PositionAt(along), line.DirectionAt(along));
    // The place wraps at the end of a lap while the distance travelled keeps adding up. A jump to
    // a newly searched place isn't counted.
    along = Wrapped(line, along + advance);
    travelled += advance;
}

void Autopilot::Follow(const Spline& line, float topSpeed) {
    const RigidBody& body = *MotoInstance::instance->Controller().rb;
    const Object& bike = body.GetObject();
    const float speed = Length(body.Velocity());
    Track(line, bike.Position());

    const Vec3 aim = line.PositionAt(Wrapped(line, along + 5 + 0.6f * speed));
    // Takes off the turn that the present yaw rate brings within 0.2 s, so 30 degrees a second
    // counts as 6 degrees and the steering is let go early.
    const float error = SignedAngle(Horizontal(bike.Forward()), Horizontal(aim - bike.Position()), upAxis) -
                        anticipation * Degrees(body.AngularVelocity().y);
    Hold("D", error > steerDeadZone);
    Hold("A", error < -steerDeadZone);

    const float bend =
        AngleBetween(Horizontal(bike.Forward()), line.DirectionAt(Wrapped(line, along + 10 + 2 * speed)));
    // With a top speed of 18, a bend of 30 degrees asks for 13 m/s and one of 60 for 8.
    const float wanted = Lerp(topSpeed, std::min(topSpeed, bendSpeed), bend / 60);
    Hold("W", speed < wanted);
    // Within 3 m/s above the wanted speed neither key is held, so throttle and brake don't
    // alternate.
    Hold("S", speed > wanted + 3);
}

void Autopilot::HoldWheelie(float pitch) {
    const RigidBody& body = *MotoInstance::instance->Controller().rb;
    const Object& bike = body.GetObject();
    const float rise = -Degrees(Dot(body.AngularVelocity(), bike.Right()));
    Hold("Space", -WrapAngle(bike.EulerAngles().x) + anticipation * rise < pitch);
}

void Autopilot::Hold(const std::string& key, bool held) {
    Input& input = world.Use<Input>();
    // Feeds an event when the state changes, so holding a key over many frames gives one press.
    if (input.KeyHeld(key) != held) input.Feed(KeyEvent{key, held});
}

void Autopilot::ReleaseAll() {
    for (const char* key : {"W", "A", "S", "D", "Space"}) Hold(key, false);
}

}  // namespace brakvel
