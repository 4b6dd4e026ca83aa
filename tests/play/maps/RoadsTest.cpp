/*
 * Rides the maps themselves: round the main road, against the edges, into water, over kerbs and
 * into a fine zone. The EachMap tests run once for each entry of mapNames on a Tour made for it,
 * while the others choose their own maps. Most place the bike with a heading and a speed, let time
 * pass, and then ask RunEnded whether the run was stopped.
 */
#include "Tour.h"
#include "drive/Autopilot.h"
#include "engine/navigation/SplineContainer.h"
#include "game/riding/BikeController.h"
#include "game/run/GameManager.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/BikeBotControl.h"

namespace brakvel {
namespace {

class EachMap : public testing::TestWithParam<std::string> {
protected:
    Tour tour{GetParam()};
};

// Starts at the beginning of the bots' first spline, facing along it, and gives the bike half a
// second to settle before the autopilot takes over.
void RideTheMainRoad(Tour& tour) {
    const Spline& road = *BikeBotControl::Instance->spline->First();
    tour.Place(road.PositionAt(0), YawOf(InPlan(road.DirectionAt(0))), 15);
    tour.Step(0.5f);

    Autopilot pilot(tour.GetWorld());
    const RigidBody& frame = *MotoInstance::instance->Controller().rb;
    Vec3 lastVelocity = frame.Velocity(), worstPlace{0};
    float worstJolt = 0;
    // This condition also does the driving: whenever Until asks, it steers, measures the change in
    // velocity since the last time, and then answers.
    const auto lapDone = [&] {
        pilot.Follow(road, 20);
        // exchange hands back the old velocity while storing the new one. Going from 15 to 14.5
        // m/s in a straight line gives a jolt of 0.5.
        const float jolt = Distance(std::exchange(lastVelocity, frame.Velocity()), frame.Velocity());
        // Has to come before worstJolt is raised, or the comparison could never be true.
        if (jolt > worstJolt) worstPlace = frame.GetObject().Position();
        worstJolt = std::max(worstJolt, jolt);
        return pilot.Travelled() > road.Length() || GameManager::Instance->isStop;
    };
    // Allows for an average of 12 m/s, so a road of 1500 m gets 125 s.
    EXPECT_TRUE(tour.Until(lapDone, road.Length() / 12));
    // Until also succeeds when the run stops early, so this is what tells a finished lap from a
    // crash.
    EXPECT_FALSE(tour.RunEnded()) << "at " << Write(tour.Bike().position).Dump();
    EXPECT_GT(road.Length(), 1500);
    EXPECT_LT(worstJolt, 0.8) << "m/s in one step, at " << Write(worstPlace).Dump();
}

TEST_P(EachMap, TheMainRoadIsRiddenRoundWithoutASnag) {
    RideTheMainRoad(tour);
    Tour byBicycle(GetParam(), ridgeback);
    RideTheMainRoad(byBicycle);
}

TEST_P(EachMap, BothCircuitsKeepToTheCarriageway) {
    const BikeBotControl& bots = *BikeBotControl::Instance;
    for (const auto& circuit : {bots.spline, bots.spline2}) {
        const Spline& line = *circuit->First();
        EXPECT_LT(Distance(line.PositionAt(0), bots.posSpawn->Position()), 1.5) << circuit->Name();
        // Checked every 2 m. beyondKerb is negative on the carriageway, so the line must keep at
        // least half a metre inside the kerb.
        for (float along = 0; along < line.Length(); along += 2)
            ASSERT_LT(tour.Land().Roads().Near(InPlan(line.PositionAt(along))).beyondKerb, -0.5)
                << circuit->Name() << " at " << Write(line.PositionAt(along)).Dump();
    }
}

TEST_P(EachMap, TheSpawnFacesAClearStraight) {
    const BikeState start = tour.Bike();
    EXPECT_NEAR(start.position.y, GameManager::Instance->posSpawn->Position().y, 0.1);
    tour.Down("forward");
    const float length = GetParam() == "Free 1" ? 450 : 170;
    // The straight runs towards +z. With nothing but the throttle held, z must grow by the full
    // length while x stays within 1 m.
    EXPECT_TRUE(tour.Until([&] { return tour.Bike().position.z > start.position.z + length; }, 30));
    EXPECT_NEAR(tour.Bike().position.x, start.position.x, 1);
    EXPECT_FALSE(tour.RunEnded());
}

TEST_P(EachMap, CannotBeLeftAndNoFallIsEndless) {
    const Vec4 area = tour.Land().terrain.area;
    // The area holds the lowest x and z, then the highest. The high sides have 16 m of leeway, so
    // a limit of 500 allows anything below 516, and the height check catches a fall that goes on.
    const auto isOnTheMap = [&] {
        const Vec3 place = tour.Bike().position;
        return place.x > area[0] && place.z > area[1] && place.x < area[2] + 16 && place.z < area[3] + 16 &&
               place.y > -70;
    };
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        // Thrown at the edge, higher and faster than any ramp could.
        const Vec2 edge = glm::clamp(HeadingOf(yaw) * 9999.f, Vec2(area[0], area[1]), Vec2(area[2], area[3]));
        tour.Place(tour.Land().OnGround(edge - HeadingOf(yaw) * 20.f) + upAxis * 25.f, yaw, 45);
        // Until waits for the bike to leave the map, so here running out of time is the good
        // result.
        EXPECT_FALSE(tour.Until([&] { return !isOnTheMap(); }, 5)) << "heading " << yaw;
        GameManager::Instance->ResetMoto();
        tour.Step();
    }
    tour.Place(tour.Land().OnGround({0, 0}) - upAxis * 4.f, 0, 0);
    EXPECT_TRUE(tour.Until([&] { return tour.RunEnded(); }, 8)) << "under the ground";
}

INSTANTIATE_TEST_SUITE_P(, EachMap, testing::ValuesIn(mapNames), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest allows no spaces in test names, so "Free 1" becomes "Free1".
    std::erase(name, ' ');
    return name;
});

struct Attempt {
    const char* map;
    Vec2 from;
    float yaw, speed;
};

TEST(Water, EndsTheRunOfEitherBike) {
    for (const int bike : {sparrow, ridgeback})
        for (const auto& [map, from, yaw, speed] : {Attempt{"Free 1", {40, 156}, 90, 20},  // off the quay
                                                    {"Free 1", {52, -120}, 90, 8},         // down the beach
                                                    {"Dirt", {20, 40}, 0, 8},
                                                    {"Free", {300, 100}, 90, 12}}) {
            Tour tour(map, bike);
            tour.StartAt(from, yaw, speed);
            tour.Down("forward");
            EXPECT_TRUE(tour.Until([&] { return tour.RunEnded(); }, 12)) << map << " from " << from.x;
            // The low height shows that the run ended down in the water and not by a fall on land.
            EXPECT_LT(tour.Bike().position.y, -19.5) << map << " from " << from.x;
        }
}

TEST(Kerbs, AreRiddenOverAtAnyAngle) {
    for (const int bike : {sparrow, ridgeback}) {
        Tour tour("Free 1", bike);
        for (const float yaw : {270.f, 300.f, 345.f}) {
            // From the promenade onto the market square.
            const Vec2 kerb{-8, -10};
            tour.StartAt(kerb - HeadingOf(yaw) * 8.f, yaw, 18);
            // At 18 m/s this covers up to 11.7 m, enough to cross a kerb that starts 8 m ahead.
            tour.Step(0.65f);
            EXPECT_GT(tour.Bike().speed, 15) << yaw;
            // Wrapped so that -15 and 345 degrees count as the same heading.
            EXPECT_NEAR(WrapAngle(tour.Bike().yaw - yaw), 0, 4);
            EXPECT_FALSE(tour.RunEnded()) << yaw;
        }
    }
}

TEST(FineZones, FineOnTheHatchingOnly) {
    Tour tour("City");
    const Object& zone = *tour.GetWorld().FindNamed("FineZone");
    // Given in the zone's own space, so the start lies beside the hatching whichever way the zone
    // is turned.
    tour.Place(zone.PointToWorld({-5, 0, -15}), zone.EulerAngles().y, 5);
    tour.Step(6);
    EXPECT_FALSE(tour.RunEnded()) << "beside it";
    tour.Visit(zone);
    tour.Step(1.1f);
    EXPECT_TRUE(tour.RunEnded());
}

}  // namespace
}  // namespace brakvel
