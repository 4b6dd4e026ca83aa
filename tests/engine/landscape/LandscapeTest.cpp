/*
 * Builds landscapes from JSON and measures them from outside. Drop casts a ray straight down on
 * the physics world, and its hits are compared with what Landscape reports about heights and
 * roads. This way the tests cover both the plan and the surface that things really drive on.
 */
#include "engine/landscape/Landscape.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// A ring over hills, a street across it, and a lane that ends a few metres short of both.
constexpr std::string_view hills = R"({"Landscape": {
    "terrain": {"area": [-200, -200, 200, 200], "color": "grass", "forms": [{"bumps": 9, "bumpSize": 120}]},
    "roads": [
        {"style": "maps/roads#street", "closed": true, "points": [[-130, -130], [-130, 130], [130, 130], [130, -130]]},
        {"style": "maps/roads#street", "points": [[-130, -20], [130, 20]]},
        {"style": "maps/roads#lane", "points": [[0, 4], [-20, 70], [0, 125]]}
    ]}})";

class LandscapeTest : public testing::Test {
protected:
    Landscape& Make(std::string_view json) { return *test.Make(json).Get<Landscape>(); }
    // The ray starts at height 200, above all that the tests build; value() throws if there is
    // nothing below the point.
    RayHit Drop(const Vec2& point) { return test.world.Use<Physics>().Raycast(AtHeight(point, 200), -upAxis).value(); }

    TestWorld test;
};

TEST_F(LandscapeTest, RoadsJoinWhereTheyCrossOrNearlyMeet) {
    const auto& junctions = Make(hills).Roads().Junctions();
    // The street ends on the ring at two places. The lane stops 4 m short of the street and 5 m
    // short of the ring and is joined to both. Each of the four is a T, hence three arms.
    ASSERT_EQ(junctions.size(), 4u);
    for (const auto& junction : junctions) EXPECT_EQ(junction.arms.size(), 3u);
}

TEST_F(LandscapeTest, ARoadIsWholeAndEvenThroughHillsAndJunctions) {
    const Landscape& land = Make(hills);
    for (const float lane : {-5.f, 0.3f, 5.f}) {
        // These are the points of the ring in the plan, so the line follows that road, shifted
        // sideways to each lane in turn.
        const Polyline line = land.Drape({{-130, -130}, {-130, 130}, {130, 130}, {130, -130}}, 30, true).Shifted(lane);
        for (float along = 0; along < line.Length(); along += 0.5f) {
            const auto height = [&](float ahead) { return Drop(InPlan(line.At(along + ahead).position)).point.y; };
            // On an even road the height is close to the mean of the heights half a metre before
            // and after; a step or a gap at a seam breaks this, while a steady slope does not.
            ASSERT_NEAR(height(0), (height(-0.5f) + height(0.5f)) / 2, 0.015) << "a step " << along << " m along";
            ASSERT_NEAR(height(0), land.HeightAt(InPlan(line.At(along).position)), 0.05) << along << " m along";
        }
    }
}

TEST_F(LandscapeTest, HousesAndPropsLeaveTheRoadsFreeAndAreHitWhereTheyStand) {
    const Landscape& land = Make(hills);
    test.Make(R"({"Scenery": {
        "houses": [{"styles": ["maps/houses#terrace"]}],
        "scatters": [{"props": ["models/world/plants#rock"], "in": [-190, -190, 190, 190], "spacing": 6}]}})");
    int roofs = 0;
    for (float x = -160; x < 160; x += 1.7f)
        for (float z = -160; z < 160; z += 1.7f) {
            const RayHit hit = Drop({x, z});
            const float aboveGround = hit.point.y - land.HeightAt({x, z});
            // A negative distance beyond the kerb means the point is on the road, where nothing
            // may rise 0.15 m above the ground.
            if (land.Roads().Near({x, z}).beyondKerb < 0) {
                ASSERT_LT(aboveGround, 0.15) << x << ", " << z;
            }
            roofs += aboveGround > 6;
        }
    // Without this the test would pass with no houses at all. A drop stands for 1.7 * 1.7 m, so
    // 2000 of them are about 5,800 square metres of roof.
    EXPECT_GT(roofs, 2000);
}

TEST_F(LandscapeTest, ARampRisesByItsProfileFromLevelWithTheGround) {
    Make(R"({"Landscape": {
        "terrain": {"area": [-50, -50, 50, 50], "level": 5, "color": "grass"},
        "ramps": [{"at": [0, 10], "yaw": 90, "style": {
            "profile": [[0, 0], [10, 2, "inQuad"], [20, 2]], "width": 6, "color": "clay", "sideColor": "soil"}}]}})");
    // Yaw 90 makes the ramp run along +x from (0, 10). At 5 m inQuad gives 2 * 0.5 * 0.5 = 0.5
    // above level 5, and at 15 m the full 2. The point at z 14 is 4 m off the middle, outside half
    // the width of 6, and x 21 is past the end at 20, so both are at ground level.
    for (const auto& [x, z, height] : {std::array{0.1f, 10.f, 5.f}, {5, 12, 5.5}, {15, 8, 7}, {15, 14, 5}, {21, 10, 5}})
        EXPECT_NEAR(Drop({x, z}).point.y, height, 0.02) << x << ", " << z;
}

TEST_F(LandscapeTest, FaultyPlansAreRefused) {
    const auto plan = [](std::string_view rest) {
        // Format reads doubled braces as single ones, and the plain pair takes the faulty part.
        return Format(R"({{"Landscape": {{"terrain": {{"area": [-99, -99, 99, 99], "color": "grass"}}, {}}}}})", rest);
    };
    // One plan has street lines only 15 m apart, one has a road of a single point, and one has a
    // clearing without a place.
    for (const auto* rest :
         {R"("grids": [{"style": "maps/roads#street", "x": [-70, 0, 15, 70], "z": [-70, 70]}])",
          R"("roads": [{"style": "maps/roads#street", "points": [[5, 5]]}])", R"("clearings": [{"radius": 4}])"})
        EXPECT_THROW(test.Make(plan(rest)), ContentError) << rest;
}

}  // namespace
}  // namespace brakvel
