// The bicycle's chainrings, and how the cyclist's hips ride on the rear one.

#include "RiderPlay.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/ProceduralIKHandler.h"

namespace brakvel {
namespace {

class Drivetrain : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, Drivetrain, testing::Values(alleycat, ridgeback),
                         [](const auto& info) { return bikeNames.at(info.param); });

/// Degrees that a part of the bike has turned about its right axis since the last call, forwards positive.
class Spin {
public:
    // The first reading is thrown away. It only stores the present angle, so the next call returns
    // the turn made since construction.
    explicit Spin(const char* part) : part(part) { Turned(); }

    float Turned() {
        Object& bike = RiderPlay::Hub().GetObject();
        // Taken in the bike's space, so that the bike's own pitch and heading do not count as
        // turning.
        const Vec3 up = bike.DirectionToLocal(Handle(bike.FindBelow(part))->Up());
        const float angle = Degrees(std::atan2(up.z, up.y));
        // Wrapping carries the count over the half turn: from 170 to -170 degrees gives 20, not
        // -340. A part must therefore turn less than 180 degrees between two calls.
        return WrapAngle(angle - std::exchange(last, angle));
    }

private:
    const char* part;
    float last = 0;
};

TEST_P(Drivetrain, TheChainringsTurnWithThePedalsAndTheSprocketFaster) {
    RiderPlay play(GetParam());
    play.Down("forward");
    play.Step(1.5f);
    Spin crank("Crank"), chainring("Chainring"), sprocket("Sprocket");
    float crankTurn = 0, chainringTurn = 0, sprocketTurn = 0;
    // Read in every frame and summed, because a single reading cannot tell more than half a turn.
    for (int frame = 0; frame < 60; ++frame) {
        play.Step();
        crankTurn += crank.Turned();
        chainringTurn += chainring.Turned();
        sprocketTurn += sprocket.Turned();
    }
    EXPECT_GT(crankTurn, 180);
    EXPECT_NEAR(chainringTurn, crankTurn, 1);
    // If the chainring turns 200 degrees, the sprocket must turn more than 300.
    EXPECT_GT(sprocketTurn, 1.5f * chainringTurn) << "it gears up";
}

TEST_P(Drivetrain, TheHipsGiveWayWhenTheRearWheelComesDown) {
    RiderPlay play(GetParam());
    const auto& body = *play.Hub().riderNow->Get<KelvoScripts::ProceduralIKHandler>();
    play.Down("forward");
    play.Step(1.5f);
    float most = 0;
    const auto watch = [&](float seconds) {
        // Cleared for each watch, or the peak of an earlier one would be carried over.
        most = 0;
        for (float time = 0; time < seconds; time += 1 / 60.f) {
            play.Step();
            most = std::max(most, std::abs(body.yDampHip * body.bodyDampingProperties.hipDampAmount));
        }
        return most;
    };
    EXPECT_LT(watch(1), 0.01f) << "on the level";
    // Lifted by 0.4 m with heading and speed kept, so the drop is what sets the hips moving.
    play.Place(play.Bike().position + Vec3{0, 0.4f, 0}, play.Bike().yaw, play.Bike().speed);
    EXPECT_GT(watch(1), 0.03f) << "over a drop";
}

}  // namespace
}  // namespace brakvel
