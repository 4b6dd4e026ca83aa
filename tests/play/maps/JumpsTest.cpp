/*
 * Sends bikes over the ramps and bounce pads of several maps and checks that the run survives the
 * landing. Each attempt starts 8 units before the obstacle, facing it, and IsPast decides when a
 * ramp is behind the bike. One test keeps a steady speed, and another never lets go of the
 * throttle.
 */
#include "Tour.h"
#include "game/riding/BikeController.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

bool IsPast(const Ramp& ramp, const BikeController& bike) {
    // The dot product measures progress along the ramp's heading and ignores any drift to the
    // side. For a profile ending at 10, the bike must be more than 35 units along and back on the
    // ground.
    const float gone = glm::dot(InPlan(bike.GetObject().Position()) - ramp.at, HeadingOf(ramp.yaw));
    return gone > ramp.style->profile.back().along + 25 && !bike.isAirborne;
}

TEST(Ramps, EveryOneIsRiddenOnToAndLandedAtSpeed) {
    constexpr float speed = 20;
    for (const char* map : {"Free 1", "City", "Dirt", "Free"}) {
        Tour tour(map);
        for (const Ramp& ramp : tour.Land().ramps) {
            const Vec2 ahead = HeadingOf(ramp.yaw);
            tour.StartAt(ramp.at - ahead * 8.f, ramp.yaw, speed);
            const BikeController& bike = MotoInstance::instance->Controller();
            const auto isPast = [&] {
                // Throttle is given only on the ground and below 20, so the bike takes off near
                // that speed and is left alone in the air.
                tour.Hold("forward", !bike.isAirborne && bike.currentSpeed < speed);
                return IsPast(ramp, bike);
            };
            ASSERT_TRUE(tour.Until(isPast, 15)) << map << " at " << Write(ramp.at).Dump();
            ASSERT_FALSE(tour.RunEnded()) << map << " at " << Write(ramp.at).Dump();
        }
    }
}

class HeldThrottle : public testing::TestWithParam<int> {};
FOR_EACH_BIKE(HeldThrottle);

// The stunt park and the dirt bowl have every kind of ramp between them.
TEST_P(HeldThrottle, LandsEveryRamp) {
    for (const char* map : {"Free", "Dirt"}) {
        Tour tour(map, GetParam());
        const BikeController& bike = MotoInstance::instance->Controller();
        // Pressed once and held across all the ramps, even while StartAt moves the bike to the
        // next.
        tour.Down("forward");
        for (const Ramp& ramp : tour.Land().ramps) {
            for (const float share : {0.65f, 0.9f}) {
                const Vec2 ahead = HeadingOf(ramp.yaw);
                // With a top speed of 40 these runs would start at 26 and 36.
                tour.StartAt(ramp.at - ahead * 8.f, ramp.yaw, bike.currentTopSpeed * share);
                tour.Step();
                // A crash ends the wait too, so it is reported below with its ramp and share and
                // not as a timeout.
                ASSERT_TRUE(tour.Until([&] { return IsPast(ramp, bike) || tour.RunEnded(); }, 15));
                // Leaves time for a bad landing to turn into a fall.
                tour.Step(0.6f);
                ASSERT_FALSE(tour.RunEnded()) << map << " at " << Write(ramp.at).Dump() << ", " << share;
            }
        }
    }
}

TEST(BouncePads, LaunchAMotorbikeSlowOrFast) {
    Tour tour("Free");
    const Vec3 pad = tour.GetWorld().FindNamed("Pad")->Position();
    // At 6 without throttle, the 8 units to the pad take at least 1.3 seconds, within the 3
    // allowed for the launch.
    for (const auto& [speed, throttle] : {std::pair{6.f, false}, {22.f, false}, {12.f, true}}) {
        tour.Hold("forward", throttle);
        tour.Place(pad - forwardAxis * 8.f, 0, speed);
        EXPECT_TRUE(tour.Until([&] { return tour.Bike().position.y > pad.y + 1; }, 3)) << speed;
        tour.Step(3);
        EXPECT_FALSE(tour.RunEnded()) << speed;
    }
}

}  // namespace
}  // namespace brakvel
