#pragma once

#include <deque>

#include "game/riding/BikeController.h"
#include "game/riding/RiderStatus.h"
#include "support/Catalogue.h"
#include "support/Play.h"

namespace brakvel {

/// A bike of the catalogue on the proving ground, past the tutorial, with a rider's habits on the on-screen buttons.
class Ride : public Play {
public:
    static constexpr float frameTime = 1.f / 60;

    explicit Ride(int bikeIndex, std::vector<std::string> preferences = {});

    BikeController& Controller() const;
    RiderStatus& Status() const;
    bool IsCycle() const;
    bool Crashed() const { return Status().dislodged; }
    /// Degrees nose up, counted on through whole turns since the last start.
    float Pitch() const { return pitch; }
    float Balance() const;

    /// Adds an object that is given as text.
    Object& Build(std::string_view json);
    /// Lets go of all buttons, and starts level from there; after a crash, on a new bike.
    void StartAt(const Vec3& position, float yaw, float speed);
    /// Calls `each` before every frame, until it returns true or the time is up. The seconds that it took.
    float RideUntil(float limitSeconds, const std::function<bool()>& each);
    void RideFor(float seconds, const std::function<void()>& each = {});
    /// Keeps the front up by taps, reacting late. The longest time above 10 degrees.
    float TapWheelie(float seconds);
    /// Takes the jump at that speed, aiming at so many backflips with the throttle and the brake.
    void Jump(float speed, int flips);
    /// What the throttle alone reaches.
    float FindTopSpeed();

private:
    static constexpr size_t reactionFrames = 12;

    /// Where the rider expects the pitch to be, going by what they saw a moment ago.
    float ExpectedPitch(float secondsAhead) const;

    float pitch = 0;
    std::deque<float> seenPitches;
};

/// A test for each bike of the catalogue.
class EachBike : public testing::TestWithParam<int> {
protected:
    /// Also leaves the figure in the test's report, for whoever tunes a bike.
    static void ExpectWithin(const std::string& figure, float value, float low, float high);

    Ride ride{GetParam()};
};

}  // namespace brakvel
