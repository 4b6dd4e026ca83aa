/*
 * Rides a bike on the proving ground for the riding tests, frame by frame and through the same
 * buttons as a player. Every timed ride goes through RideUntil, which also follows the pitch over
 * whole turns and keeps a short history of it. TapWheelie and Jump steer by a forecast from that
 * history, and StartAt must come between runs to clear it.
 */
#include "Ride.h"

#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

PlaySettings ProvingGround(int bikeIndex, std::vector<std::string> preferences) {
    preferences.insert(preferences.begin(), {"Tut=1", Format("IndexMoto={}", bikeIndex)});
    return {.scene = "ProvingGround", .preferences = preferences};
}

}  // namespace

Ride::Ride(int bikeIndex, std::vector<std::string> preferences) : Play(ProvingGround(bikeIndex, preferences)) {
    RideFor(0.5f);
}

BikeController& Ride::Controller() const { return MotoInstance::instance->Controller(); }

RiderStatus& Ride::Status() const { return MotoInstance::instance->Status(); }

bool Ride::IsCycle() const { return MotoInstance::instance->isCycle; }

float Ride::Balance() const { return Money::instance->money; }

Object& Ride::Build(std::string_view json) {
    return GetWorld().Instantiate(*GetWorld().resources.Resolve<Template>(Json::Parse(json, "test")));
}

void Ride::StartAt(const Vec3& position, float yaw, float speed) {
    for (const char* button : {"forward", "backward", "left", "right", "wheelie", "reverseWheelie"})
        Hold(button, false);
    // A finished run has to be reset through its popup before the bike is placed, or the new run
    // would begin stopped.
    if (Crashed() || GameManager::Instance->isStop) {
        TapWhenReady("PopupDied.ResetBtn");
        Step(0.6f);
    }
    Place(position, yaw, speed);
    pitch = 0;
    seenPitches.clear();
    RideFor(0.1f);
}

// The callback runs before each step, and true ends the ride without another step. The result is
// the time ridden, which is the limit if the callback never gives true.
float Ride::RideUntil(float limitSeconds, const std::function<bool()>& each) {
    int frames = 0;
    for (; frames < RoundToInt(limitSeconds / frameTime) && !each(); ++frames) {
        Step();
        const Object& bike = Controller().GetObject();
        // Adding the wrapped difference lets the pitch grow past a half turn: after 170, a reading
        // of -175 adds 15 and gives 185.
        pitch += WrapAngle(Degrees(std::atan2(bike.Forward().y, bike.Up().y)) - pitch);
        seenPitches.push_back(pitch);
        if (seenPitches.size() > reactionFrames + 6) seenPitches.pop_front();
    }
    return frames * frameTime;
}

void Ride::RideFor(float seconds, const std::function<void()>& each) {
    RideUntil(seconds, [&] {
        if (each) each();
        return false;
    });
}

// Extends the trend of the six oldest frame intervals kept, so a full history makes the forecast
// lag like a person's reactions. If six frames take 0.1 seconds and the pitch went from 10 to 13,
// the rate is 30 a second and 0.35 seconds ahead gives 23.5.
float Ride::ExpectedPitch(float secondsAhead) const {
    if (seenPitches.size() <= 6) return pitch;
    const float rate = (seenPitches[6] - seenPitches[0]) / (6 * frameTime);
    return seenPitches[6] + rate * secondsAhead;
}

float Ride::TapWheelie(float seconds) {
    float up = 0, longest = 0;
    RideUntil(seconds, [&] {
        if (Crashed()) return true;
        // The button is let go as soon as the forecast reaches 36 degrees, before the bike itself
        // is there.
        Hold("wheelie", ExpectedPitch(0.35f) < 36);
        up = Bike().pitch > 10 ? up + frameTime : 0;
        longest = std::max(longest, up);
        return false;
    });
    Hold("wheelie", false);
    return longest;
}

void Ride::Jump(float speed, int flips) {
    StartAt({200, 0, 140}, 0, speed);
    Hold("forward", true);
    RideUntil(3, [&] { return Controller().isAirborne; });
    // A fast bicycle turns over backwards unless pedalling holds it.
    const bool spinsByItself = IsCycle() && Bike().speed > 15;
    RideUntil(6, [&] {
        if (Crashed() || !Controller().isAirborne) return true;
        // The aim is to land 10 degrees nose up after the wanted turns: with one flip and a
        // forecast of 300, 70 are lacking.
        const float lacking = 360 * flips + 10 - ExpectedPitch(0.4f);
        // In the air the buttons work in opposite ways: backward raises a bicycle's nose and
        // forward a motorbike's. A bicycle that spins by itself has no idle band, so one of the
        // two is held on either side of 35.
        Hold(IsCycle() ? "backward" : "forward", lacking > (spinsByItself ? 35 : 25));
        Hold(IsCycle() ? "forward" : "backward", lacking < (spinsByItself ? 35 : -25));
        return false;
    });
    Hold("forward", false);
    Hold("backward", false);
    RideFor(2.5f);
}

float Ride::FindTopSpeed() {
    StartAt({0, 0, -250}, 0, 16);
    Hold("forward", true);
    RideFor(15);
    return Bike().speed;
}

void EachBike::ExpectWithin(const std::string& figure, float value, float low, float high) {
    // The figure is recorded before the check, so a failing one is in the results too.
    RecordProperty(figure, Format("{:.2f}", value));
    EXPECT_TRUE(value >= low && value <= high) << Format("{} is {}, not in {}..{}", figure, value, low, high);
}

}  // namespace brakvel
