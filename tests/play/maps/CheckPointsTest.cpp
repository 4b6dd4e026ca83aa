/*
 * Rides the checkpoint course of "Free 2" and checks which gate is shown, what is saved and where
 * a reset puts the bike. RideThrough passes a gate by its index and Shown lists the gates in view,
 * normally just the next one. The last part covers the chest that ends the course, pays once and
 * sends the player back to the start.
 */
#include "Tour.h"
#include "game/run/GameManager.h"
#include "game/world/CheckPoint.h"
#include "game/world/CheckPointManager.h"
#include "game/world/Chest.h"

namespace brakvel {
namespace {

using Indices = std::vector<int>;

Indices Shown(Tour& tour) {
    Indices shown;
    for (const CheckPoint* gate : tour.All<CheckPoint>()) shown.push_back(gate->index);
    return shown;
}

Object& Gate(int index) { return CheckPointManager::instance->checkPointList.at(index)->GetObject(); }

void RideThrough(Tour& tour, int index) {
    // Starts 6 units before the gate, facing the way it faces, at speed 10. One second carries the
    // bike about 4 units beyond it.
    tour.Place(Gate(index).PointToWorld({0, 0, -6}), Gate(index).EulerAngles().y, 10);
    tour.Step(1);
}

TEST(CheckPoints, ShowTheNextOneAndResumeThereAfterARestart) {
    Tour tour("Free 2");
    for (int index = 1; index <= 3; ++index) {
        EXPECT_EQ(Shown(tour), Indices{index});
        RideThrough(tour, index);
    }
    EXPECT_EQ(tour.Pref("currentCheckPoint"), Json(3));

    tour.Return();
    EXPECT_EQ(Shown(tour), Indices{4});
    tour.ResetRun();
    // The reset goes back to gate 3, the last one passed, and not to gate 4, which is the one
    // shown.
    EXPECT_LT(Distance(tour.Bike().position, Gate(3).Children()[0]->Position()), 1.1);
    EXPECT_NEAR(tour.Bike().yaw, WrapAngle(Gate(3).EulerAngles().y), 1);
}

TEST(CheckPoints, AStoredIndexOutsideTheCourseCountsAsTheStart) {
    for (const char* stored : {"currentCheckPoint=99", "currentCheckPoint=-1"}) {
        Tour tour("Free 2", sparrow, {stored});
        EXPECT_EQ(tour.Get("CheckPointManager.checkPointIndex"), Json(0));
        EXPECT_EQ(Shown(tour), Indices{1});
    }
}

TEST(CheckPoints, TheChestAtTheEndStartsTheCourseAgainOpenedOrNot) {
    Tour tour("Free 2", sparrow, {"currentCheckPoint=8"});
    RideThrough(tour, 9);
    EXPECT_EQ(Shown(tour), Indices{});

    const float before = tour.Balance();
    // The balance is taken once, before both rounds, so the second visit must restart the course
    // without paying another 1000.
    for (int round = 0; round < 2; ++round) {
        tour.Visit(*tour.GetWorld().FindNamed("Goal"));
        // At 2.7 seconds the bike is still far from the spawn point and at 3.2 it is there, which
        // brackets the delay of the return.
        tour.Step(2.7f);
        EXPECT_GT(Distance(tour.Bike().position, GameManager::Instance->posSpawn->Position()), 50);
        tour.Step(0.5f);
        EXPECT_LT(Distance(tour.Bike().position, GameManager::Instance->posSpawn->Position()), 1);
        EXPECT_EQ(tour.Balance(), before + 1000);
        EXPECT_EQ(tour.Pref("currentCheckPoint"), Json(0));
        EXPECT_EQ(Shown(tour), Indices{0});
    }
    RideThrough(tour, 0);
    EXPECT_EQ(Shown(tour), Indices{1});
}

TEST(CheckPoints, OnlyThePlayerCanSetOffTheChestAtTheEnd) {
    Tour tour("Free 2");
    World& world = tour.GetWorld();
    const Object& goal = *world.FindNamed("Goal");
    for (const char* layer : {"ai", "police", "ragdoll", "scenery"}) {
        // Doubled braces are how Format writes plain ones; the result is a ball with a body and a
        // collider on the given layer.
        const Json ball =
            Json::Parse(Format(R"({{"layer": "{}", "RigidBody": {{}}, "SphereCollider": {{}}}})", layer), "test");
        world.Instantiate(*Template::Load(ball, world.resources), {.position = goal.Position() + upAxis});
        tour.Step(0.2f);
        EXPECT_FALSE(goal.Get<Chest>()->isRespawning) << layer;
    }
}

}  // namespace
}  // namespace brakvel
