/*
 * Asks a navigation mesh for ways through a walled yard and checks where they lead. Way returns
 * the corners of a path, which is empty if none was found. The yard's obstacles are laid out so
 * that a wrong choice of what blocks the way changes the result.
 */
#include "engine/navigation/NavigationMesh.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// A yard of several tiles with a house in the middle, and things that must not count as walls.
struct Yard : testing::Test {
    std::vector<Vec3> Way(const Vec3& from, const Vec3& to) {
        std::vector<Vec3> corners;
        scene.Get<NavigationMesh>()->FindWay(from, to, corners);
        return corners;
    }

    TestWorld t;
    // The kerb, the zone and the cart each span the whole width of the ground. If a low step, a
    // trigger or a moving body counted as a wall, nothing beyond it could be reached.
    Object& scene = t.Make(R"({"NavigationMesh": {"size": [140, 40, 140]}, "children": {
        "Ground": {"MeshCollider": {"model": {"plane": [130, 130]}}},
        "House": {"BoxCollider": {"center": [0, 5, 0], "size": [60, 10, 20]}},
        "Kerb": {"position": [0, 0, 40], "BoxCollider": {"size": [130, 0.3, 3]}},
        "Zone": {"position": [0, 0, 30], "BoxCollider": {"size": [130, 4, 3], "isTrigger": true}},
        "Cart": {"position": [0, 0, 50], "BoxCollider": {"size": [130, 4, 3]}, "RigidBody": {"isKinematic": true}}
    }})");
};

TEST_F(Yard, TheWayLeadsRoundTheNearerEndOfAHouseAndKeepsClearOfIt) {
    const std::vector<Vec3> corners = Way({10, 0, -30}, {10, 0, 60});
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(Distance(corners.back(), {10, 0, 60}), 0.5f);
    Vec3 from{10, 0, -30};
    float metres = 0;
    for (const Vec3& corner : corners) {
        for (float share = 0; share < 1; share += 0.02f) {
            // The house is centred on the origin and reaches 30 in x and 10 in z, so absolute
            // values cover all four sides, with 1 m to spare.
            const Vec3 point = glm::abs(Lerp(from, corner, share));
            EXPECT_TRUE(point.x > 31 || point.z > 11) << point.x << ", " << point.z;
        }
        metres += Distance(std::exchange(from, corner), corner);
    }
    // Round the nearer end the way is about 104 m long, round the other about 131, so 115 tells
    // them apart.
    EXPECT_LT(metres, 115);
}

TEST_F(Yard, APlaceThatCannotBeReachedIsApproachedAndOneFarOffIsNot) {
    // One goal is inside the house and one on its roof; both ways should end on the ground before
    // the wall at z 10.
    for (const Vec3& inHouse : {Vec3{0, 0, 6}, Vec3{0, 10, 6}}) {
        const std::vector<Vec3> corners = Way({0, 0, -30}, inHouse);
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(Distance(corners.back(), {0, 0, 12.5f}), 1.5f);
    }
    EXPECT_TRUE(Way({0, 0, -30}, {900, 0, 0}).empty());
    EXPECT_TRUE(Way({900, 0, 0}, {0, 0, -30}).empty());
}

}  // namespace
}  // namespace brakvel
