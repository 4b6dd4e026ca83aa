// How the rider's body takes a held wheelie.

#include "RiderPlay.h"
#include "game/riders/RiderIkHandler.h"

namespace brakvel {
namespace {

class HeldWheelie : public testing::TestWithParam<int> {};
FOR_EACH_BIKE(HeldWheelie);

/// Degrees that the rider's back leans behind the bike's upright, from the hips to the neck.
float BackLean() {
    const Vec3 back = RiderPlay::Where("Neck") - RiderPlay::Where("mixamorig:Hips");
    return Degrees(std::atan2(-back.z, back.y));
}

TEST_P(HeldWheelie, HeavesTheRiderBack) {
    RiderPlay play(GetParam(), GetParam() % 6);
    const auto& body = *play.Hub().riderNow->Get<RiderIkHandler>();
    play.Down("forward");
    play.Step(2.5f);
    const float seated = BackLean();
    const float gaze = play.Where("HeadTarget").z;

    play.Down("wheelie");
    play.Step(0.6f);
    ASSERT_GT(play.Bike().pitch, 10);
    EXPECT_EQ(body.wheelieFactor, 1);
    if (play.Hub().isCycle) {
        EXPECT_LT(play.Where("HeadTarget").z, gaze - 2.5f) << "the cyclist's gaze is pulled back";
    } else {
        EXPECT_GT(BackLean(), seated + 4) << "the motorcyclist sits up, leaning back";
    }

    play.Up("wheelie");
    play.Step(1.2f);
    EXPECT_EQ(body.wheelieFactor, 0);
}

}  // namespace
}  // namespace brakvel
