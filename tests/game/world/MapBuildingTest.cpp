/*
 * Builds a map from a list of named parts with game time stopped, and checks when they appear, how
 * many at a time and which comes last.
 */
#include "game/world/MapBuilding.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

TEST(MapBuilding, PlacesOnePartAFrameAfterHalfASecondAndSkipsAMissingOne) {
    TestWorld test;
    test.Make(R"({"Landscape": {"terrain": {"area": [-99, -99, 99, 99], "cell": 50, "color": "grass"}}})");
    Object& map = test.Make(R"({"MapBuilding": {"objNames": ["market", "nowhere", "lamps", "fairground"]}})");
    test.world.time.scale = 0;
    map.Get<MapBuilding>()->Init();
    test.Run(0.45f);
    EXPECT_TRUE(map.Children().empty());

    for (int frame = 0; frame < 20; ++frame) {
        const size_t before = map.Children().size();
        test.Run();
        EXPECT_LE(map.Children().size(), before + 1);
    }
    // Of the four names, nowhere finds no part, which costs neither the rest nor the last one's
    // place.
    ASSERT_EQ(map.Children().size(), 3u);
    EXPECT_NE(map.Children().back()->FindChild("BigWheel"), nullptr);
}

}  // namespace
}  // namespace brakvel
