/*
 * Builds bikes in a test world and checks what their renderers hold: the triangle total, and
 * whether the garage's paint and neon materials are in use. LooksOf gathers both in one pass over
 * a bike's tree, and the first two tests judge its result against a budget. The last test looks at
 * a rotation instead.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/BikeData.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

struct Looks {
    size_t triangles = 0;
    bool painted = false, lit = false;
};

/// Of the parts that are switched on, which the riders are not.
Looks LooksOf(Object& bike) {
    Resources& resources = bike.GetWorld().resources;
    Looks looks;
    for (const MeshRenderer* renderer : bike.GetAllInTree<MeshRenderer>()) {
        for (const Model::Piece& piece : renderer->model->pieces) {
            // Three indices make a triangle, so 6000 indices add 2000. The flags below are joined
            // with |=, so one matching piece anywhere in the tree is enough.
            looks.triangles += piece.mesh->indices.size() / 3;
            looks.painted |= piece.material == resources.Load<Material>("materials/bike#paint");
            looks.lit |= piece.material == resources.Load<Material>("materials/bike#neon");
        }
    }
    return looks;
}

TEST(BikeLooks, EveryBikeTakesTheGaragesColoursAndKeepsToItsBudget) {
    TestWorld test;
    for (const Bike& bike : test.world.resources.Load<BikeData>("config/bikes")->BikeList) {
        const Looks looks = LooksOf(test.world.Instantiate(*bike.bikeTemplate, {.active = false}));
        EXPECT_TRUE(looks.painted && looks.lit) << bike.Name;
        EXPECT_LT(looks.triangles, 5000u) << bike.Name;
    }
}

TEST(BikeLooks, ABotIsLightAndKeepsItsOwnColour) {
    TestWorld test;
    const Looks looks = LooksOf(
        test.Make(R"({"extends": ["templates/bikes/sparrow", "templates/bikes/lightLooks"]})", {.active = false}));
    EXPECT_FALSE(looks.painted || looks.lit);
    EXPECT_LT(looks.triangles, 2200u);
}

TEST(BikeLooks, TheUnderlightStaysLevelWhileTheBikeLeans) {
    TestWorld test;
    // The -30 roll would tilt a child that merely followed its parent, so the check passes only if
    // Pool is turned back upright during the run.
    Object& bike = test.Make(R"({"rotation": [0, 70, -30], "children": {"Pool": {"LedControler": {}}}})");
    test.Run(0.1f);
    EXPECT_LT(AngleBetween(bike.FindChild("Pool")->Up(), upAxis), 0.1f);
}

}  // namespace
}  // namespace brakvel
