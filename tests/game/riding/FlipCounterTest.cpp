/*
 * Feeds FlipCounter a rotation one degree at a time and checks the totals it announces, up and
 * down; also checks the tilt angle worked out from a front and a rear point of the bike.
 */
#include <gtest/gtest.h>

#include "game/riding/BikeController.h"

namespace brakvel {
namespace {

/// Turns the bike by degrees about its own axis, and lists the totals that are announced on the way.
std::vector<int> Turn(FlipCounter& flips, Quat& rotation, const Vec3& axis, int degrees) {
    std::vector<int> totals;
    for (int turned = 0; turned < std::abs(degrees); ++turned) {
        rotation = rotation * AngleAxis(Sign(degrees), axis);
        if (const auto total = flips.Track(rotation)) totals.push_back(*total);
    }
    return totals;
}

TEST(FlipCounter, CountsFromJustPastHalfATurnAboutEitherAxis) {
    FlipCounter flips;
    Quat rotation = Euler(-20, 130, 0);
    flips.TakeOff(rotation);
    EXPECT_EQ(Turn(flips, rotation, rightAxis, -178), std::vector<int>{});
    // Together with the 178 before, this is 542 degrees back: flip 1 counts just past 180 and flip
    // 2 just past 540.
    EXPECT_EQ(Turn(flips, rotation, rightAxis, -364), (std::vector{1, 2}));
    EXPECT_EQ(Turn(flips, rotation, upAxis, 400), std::vector<int>{});
    EXPECT_EQ(Turn(flips, rotation, forwardAxis, 190), std::vector{3});
    // Coming back 20 leaves 522 about this axis, short of 540 again, so the total can also fall.
    EXPECT_EQ(Turn(flips, rotation, rightAxis, 20), std::vector{2});
    EXPECT_EQ(flips.Land(), 2);
    EXPECT_EQ(flips.Land(), std::nullopt);

    flips.TakeOff(rotation);
    EXPECT_EQ(Turn(flips, rotation, rightAxis, 190), std::vector{1});
}

TEST(TiltAngle, IsTheSameNoseUpAndNoseDownAndALeanDoesNotCount) {
    for (const float roll : {0.f, 35.f, -40.f}) {
        for (const float pitch : {-45.5f, -12.5f, 0.5f, 12.5f, 45.5f, 89.5f}) {
            const Pose bike{{3, 1, 7}, Euler(pitch, 200, roll)};
            const Vec3 front = bike.Apply({0, 0.33f, 0.72f}), rear = bike.Apply({0, 0.33f, -0.72f});
            // The half degrees keep the cut to a whole number clear of rounding: 12.5 and -12.5
            // both give 12.
            EXPECT_EQ(BikeController::GetBikeFullTiltAngle(front, rear, bike.position, front.y > rear.y),
                      static_cast<int>(std::abs(pitch)))
                << pitch << " leaning " << roll;
        }
    }
}

}  // namespace
}  // namespace brakvel
