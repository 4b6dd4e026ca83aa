/*
 * Plays the police chase from the wheelie that sets it off to its end in a fine or an escape.
 * Chase starts the game and holds the controls for both halves: PullWheelie has to come first, and
 * then the player is either put somewhere to stand still or rides off with Flee. Both endings
 * clear isChasing, so the tests tell them apart by isStop or by the FINED text.
 */
#include "drive/Autopilot.h"
#include "engine/audio/AudioSource.h"
#include "game/run/GameManager.h"
#include "game/traffic/AiNavMesh.h"
#include "game/traffic/BikeBotControl.h"
#include "support/Play.h"

namespace brakvel {
namespace {

struct Chase {
    explicit Chase(int bike = 0) : play({.scene = "Free 2", .preferences = {"Tut=1", Format("IndexMoto={}", bike)}}) {}

    void PullWheelie() {
        play.Step(0.3f);
        play.Down("forward");
        play.Down("wheelie");
        ASSERT_TRUE(play.Until([&] { return run.isChasing; }, 3));
        play.Up("wheelie");
        play.Up("forward");
    }

    /// Rides round the blocks until the chase ends, one way or the other.
    void Flee(float speed) {
        // With no bots allowed, the road ahead of the autopilot stays free.
        BikeBotControl::Instance->maxBot = 0;  // the autopilot does not overtake
        const Spline blocks =
            Spline::Rounded({{54, 0, -162}, {54, 0, 162}, {-162, 0, 162}, {-162, 0, -270}, {54, 0, -270}}, 24, true);
        Autopilot rider(play.GetWorld());
        // The condition also steers: each time that Until asks whether the chase is over, the
        // autopilot gets its next command. The gap to the car counts only after 15 seconds on the
        // game's clock, which leaves out the start of the chase.
        const auto isOver = [&] {
            rider.Follow(blocks, speed);
            if (GetTime() > 15) nearest = std::min(nearest, Distance(car.Position(), driver.target->Position()));
            return !run.isChasing;
        };
        ASSERT_TRUE(play.Until(isOver, 115));
    }

    double GetTime() { return play.GetWorld().time.now; }
    // Waits up to two seconds for the text, so it can be asked as soon as the run has stopped.
    bool WasFined() {
        return play.Until([&] { return play.Shows("FINED"); }, 2);
    }

    // Must stay the first member, as the references below are taken from the game that it starts.
    Play play;
    GameManager& run = *GameManager::Instance;
    AiNavMesh& driver = *run.police;
    Object& car = driver.GetObject();
    // Any measured gap is smaller, and a chase that ends before the first measurement fails the
    // check for closeness.
    float nearest = infinity;
};

TEST(PoliceChase, TheFirstWheelieBringsTheCarWhichFinesAStandingPlayerAnywhere) {
    // The four corners of town, a side street, behind the car's start, and hard by a house wall.
    for (const Vec3& hideout : {Vec3{-262, 0.1f, 260},
                                {260, 0.1f, 262},
                                {270, 0.1f, -240},
                                {-270, 0.1f, -240},
                                {-110, 0.1f, 58},
                                {20, 0.1f, -274},
                                {151.5f, 0.2f, 100}}) {
        SCOPED_TRACE(Write(hideout).Dump());
        Chase chase;
        EXPECT_FALSE(chase.car.IsActive());
        chase.PullWheelie();
        chase.play.Place(hideout, 0, 0);
        EXPECT_TRUE(chase.car.GetInTree<AudioSource>()->IsPlaying());

        // The least value over the whole drive: 0.9 allows the car to lean by about 26 degrees and
        // no more.
        float uprightness = 1;
        const auto isCaught = [&] {
            uprightness = std::min(uprightness, chase.car.Up().y);
            return chase.run.isStop;
        };
        ASSERT_TRUE(chase.play.Until(isCaught, 40));
        EXPECT_GT(uprightness, 0.9f);
        EXPECT_TRUE(chase.WasFined());
    }
}

TEST(PoliceChase, TheCarFreesItselfFromAWall) {
    Chase chase;
    chase.PullWheelie();
    chase.play.Place({162, 0.1f, 100}, 0, 0);
    // Car and player are 98.5 metres apart at the same z, so the straight way leads into the wall,
    // and the car must get clear of it to catch him in time.
    chase.car.Place({63.5f, 0.2f, 100}, Euler(0, 90, 0));  // its nose at the block that the player is behind
    ASSERT_TRUE(chase.play.Until([&] { return chase.run.isStop; }, 40));
    EXPECT_TRUE(chase.WasFined());
}

TEST(PoliceChase, ARiderWhoKeepsUpThePaceEscapesWithTheCarCloseBehind) {
    for (const int bike : {0, 1, 3}) {
        SCOPED_TRACE(bike);
        Chase chase(bike);
        chase.PullWheelie();
        chase.Flee(22);
        EXPECT_FALSE(chase.run.isStop);
        EXPECT_GT(chase.GetTime(), 59);
        EXPECT_LT(chase.nearest, 40);
        EXPECT_TRUE(chase.play.Until([&] { return !chase.car.IsActive(); }, 1.1f));
    }
}

TEST(PoliceChase, ARiderWhoDawdlesIsFined) {
    Chase chase;
    chase.PullWheelie();
    // The same way round the blocks as in the escape, at 9 instead of 22.
    chase.Flee(9);
    EXPECT_TRUE(chase.WasFined());
}

TEST(PoliceChase, TheDestinationIsRenewedTwiceASecondHoweverOftenTheDriverIsEnabled) {
    Chase chase;
    chase.PullWheelie();
    chase.play.Down("forward");
    // A renewal shows as a destination that differs from the frame before. The player has to be
    // moving for that, which is why "forward" is held down.
    const auto renewalsInThreeSeconds = [&] {
        int renewals = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const Json before = chase.play.Get("NavigationAgent.destination");
            chase.play.Step();
            renewals += chase.play.Get("NavigationAgent.destination") != before;
        }
        return renewals;
    };
    // Enables the driver a second time out of step with the first. A second timer would then renew
    // in frames of its own and bring the count from about 6 to about 12.
    chase.play.Step(0.2f);
    chase.driver.Enable();
    EXPECT_NEAR(renewalsInThreeSeconds(), 6, 1);
    chase.driver.Disable();
    EXPECT_EQ(renewalsInThreeSeconds(), 0);
    chase.driver.Enable();
    EXPECT_NEAR(renewalsInThreeSeconds(), 6, 1);
}

}  // namespace
}  // namespace brakvel
