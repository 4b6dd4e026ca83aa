/*
 * Takes a bike across on the ferry and checks the boat's speed, the ship camera and that the bike
 * is released afterwards. Board leaves the bike standing on deck with the boat under way, and most
 * checks begin from there. The boat crosses at 2 with the player aboard and goes at 7 once the
 * player is gone. Each test runs for a motorbike and for a bicycle.
 */
#include "Tour.h"
#include "game/camera/BicycleCamera.h"
#include "game/riding/BikeController.h"
#include "game/run/MotoInstance.h"
#include "game/world/MoveBoat.h"

namespace brakvel {
namespace {

/// The ferry of the seaside sails towards +x, from the quay to the island.
class Ferry : public testing::TestWithParam<int> {
protected:
    Vec3 Boat() const { return boat.GetObject().Position(); }
    bool IsAt(const Handle<Object>& point) const { return Distance(Boat(), point->Position()) < 0.1f; }
    bool InShipView() const { return MotoInstance::instance->Controller().cam->cam2->follow == boat.inShip->shipCam; }
    // Lets half a second of play pass and doubles the distance covered, so 1 unit moved means a
    // speed of 2. Calling it moves the boat on.
    float BoatSpeed() {
        const Vec3 from = Boat();
        tour.Step(0.5f);
        return Distance(from, Boat()) * 2;
    }

    void WaitOnThePier() { tour.StartAt({80, 190}, 90, 0); }
    void Board() {
        WaitOnThePier();
        ASSERT_TRUE(tour.Until([&] { return IsAt(boat.pointA); }, 10));
        tour.Down("forward");
        // Lets go while still short of the boat's middle, which leaves room to brake on deck.
        ASSERT_TRUE(tour.Until([&] { return tour.Bike().position.x > Boat().x - 6; }, 5));
        tour.Up("forward");
        tour.Down("backward");
        // The bike begins to reverse once braking has used up its speed, so this marks the moment
        // it stands still.
        ASSERT_TRUE(tour.Until([&] { return MotoInstance::instance->Controller().isReversing; }, 3));
        tour.Up("backward");
        ASSERT_TRUE(tour.Until([&] { return !IsAt(boat.pointA); }, 5));
    }

    Tour tour{"Free 1", GetParam()};
    // Refers to an object inside tour, so tour has to be declared first and its scene must stay
    // loaded.
    const MoveBoat& boat = *tour.All<MoveBoat>().at(0);
};

TEST_P(Ferry, CarriesAStandingBikeAcrossAndGivesTheCameraBack) {
    ASSERT_NO_FATAL_FAILURE(Board());
    tour.Step(2);
    EXPECT_TRUE(InShipView());
    EXPECT_NEAR(BoatSpeed(), 2, 0.05);

    const Object& bike = MotoInstance::instance->GetObject();
    const Vec3 berth = bike.DrawnPose().position - Boat();
    float drift = 0;
    const auto arrived = [&] {
        // Runs at each check on the way, so it keeps the worst slip of the crossing and not just
        // the one on arrival.
        drift = std::max(drift, Distance(bike.DrawnPose().position - Boat(), berth));
        return IsAt(boat.pointB);
    };
    ASSERT_TRUE(tour.Until(arrived, 30));
    EXPECT_LT(drift, 0.02);
    tour.Step(7);
    EXPECT_FALSE(InShipView());
    EXPECT_TRUE(IsAt(boat.pointB)) << "it waits for the bike to leave";

    tour.Down("forward");
    ASSERT_TRUE(tour.Until([&] { return tour.Bike().position.x > Boat().x + 14; }, 6));
    tour.Up("forward");
    // Aboard, the bike may hang from another object; ashore it must stand on its own again, or the
    // boat would drag it along.
    EXPECT_EQ(bike.Parent(), nullptr);
    EXPECT_EQ(MotoInstance::instance->Controller().mode, 0);
    EXPECT_FALSE(tour.RunEnded());
    tour.StartAt({180, 190}, 90, 0);
    tour.Step(5.2f);
    EXPECT_NEAR(BoatSpeed(), 7, 0.1);
}

TEST_P(Ferry, StandsStillWhileTheGameIsPaused) {
    ASSERT_NO_FATAL_FAILURE(Board());
    tour.TapWhenReady("UiManager.ShowPause");
    const Vec3 paused = Boat();
    tour.Step(3);
    EXPECT_EQ(Boat(), paused);
    tour.TapWhenReady("UiManager.ClosePopupPause");
    EXPECT_NEAR(BoatSpeed(), 2, 0.05);
}

TEST_P(Ferry, AResetAboardLeavesItReadyForTheNextTrip) {
    ASSERT_NO_FATAL_FAILURE(Board());
    tour.Step(3);
    tour.ResetRun();
    EXPECT_FALSE(boat.inShip->hasPlayer);
    EXPECT_FALSE(InShipView());
    EXPECT_EQ(MotoInstance::instance->GetObject().Parent(), nullptr);
    EXPECT_EQ(BoatSpeed(), 0) << "it stops when the player has left its zone";

    WaitOnThePier();
    // The reset stopped the boat in mid-crossing, so it first finishes the trip to the island and
    // only then comes back.
    EXPECT_TRUE(tour.Until([&] { return IsAt(boat.pointB); }, 10)) << "and sails on to where it was going";
    EXPECT_TRUE(tour.Until([&] { return IsAt(boat.pointA); }, 15));
}

INSTANTIATE_TEST_SUITE_P(, Ferry, testing::Values(sparrow, ridgeback),
                         [](const auto& info) { return info.param == ridgeback ? "bicycle" : "motorbike"; });

}  // namespace
}  // namespace brakvel
