/*
 * Pins down the conventions for angles and axes, the conversions between forms of rotation, and
 * the evaluation of curves.
 */
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace brakvel {
namespace {

TEST(Math, TheFrameIsLeftHanded) {
    EXPECT_LT((Euler(30, 0, 0) * forwardAxis).y, -0.49f) << "a positive pitch lowers the nose";
    EXPECT_GT((Euler(0, 30, 0) * forwardAxis).x, 0.49f) << "a positive yaw turns right";
    // Turning about z takes right to up, about x takes up to forward, and about y takes forward
    // back to right; another order ends elsewhere.
    EXPECT_LT(Distance(Euler(90, 90, 90) * rightAxis, rightAxis), 1e-5f) << "z, then x, then y";
    EXPECT_NEAR(EulerAngles(Euler(-10, -20, -1)).z, 359, 1e-3f);
    // Adding 360 to so small a negative angle would round to 360 itself, outside the range.
    EXPECT_EQ(EulerAngles(Euler(0, 0, -1e-6f)).z, 0);
}

TEST(Math, RotationsSurviveEveryRoundTrip) {
    Random random(3);
    for (int trial = 0; trial < 500; ++trial) {
        Vec3 angles = random.InsideUnitSphere() * 360.f;
        // At a pitch of 90 or -90 yaw and roll turn about the same axis, so many angles describe
        // one rotation; hence rotations are compared, not angles.
        if (trial % 10 == 0) angles.x = trial % 20 ? 90 : -90;
        const Quat rotation = Euler(angles);
        const Vec3 turn = RotationVector(rotation);
        for (const Quat& rebuilt : {Euler(EulerAngles(rotation)), AngleAxis(Length(turn), turn),
                                    LookRotation(rotation * forwardAxis, rotation * upAxis)})
            EXPECT_LT(Length(RotationVector(rebuilt * Inverse(rotation))), 0.1f);
    }
}

TEST(Math, CurvesHoldTheirEndsAndCanJump) {
    // Two keys at time 0 make the jump: just before it the value nears 0, at 0 it is 680.
    const Curve curve{{{-1, 330}, {0, 0}, {0, 680}, {1, 50}}};
    for (const auto& [time, value] : {std::pair{-5.f, 330.f}, {-0.5f, 165.f}, {0.f, 680.f}, {0.5f, 365.f}, {9.f, 50.f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

}  // namespace
}  // namespace brakvel
