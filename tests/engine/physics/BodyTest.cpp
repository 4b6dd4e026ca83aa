/*
 * Drives the physics engine through small scenes written as JSON and checks them against results
 * worked out by hand. A body test builds its own TestWorld, lets time pass with Run, or with
 * StepOnce for a single physics phase, and then reads positions or velocities; the ray test
 * queries Physics without running the world. LayTriangles and boxFloor supply ground whose top
 * lies at y = 0, so a resting body's expected height is simply half its own.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

constexpr auto boxFloor = R"({"layer": "ground", "position": [0, -0.5, 0], "BoxCollider": {"size": [200, 1, 200]}})";

/// Flat ground of 4 m triangles, from z = `near` on.
void LayTriangles(TestWorld& t, float near, int rows) {
    // Sixteen squares of 4 m span x from -32 to 32. A row has 17 vertices, one more than its
    // squares, which is why the indices below step by columns + 1.
    constexpr uint32_t columns = 16;
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row <= rows; ++row)
        for (uint32_t column = 0; column <= columns; ++column)
            mesh->vertices.push_back({.position = {column * 4.f - 32, 0, near + row * 4.f}});
    // Each square becomes two triangles wound so that their normals point up. The order matters,
    // as the ray test expects a ray from below to pass through this ground.
    for (uint32_t row = 0; row < static_cast<uint32_t>(rows); ++row)
        for (uint32_t at = row * (columns + 1), end = at + columns; at < end; ++at)
            mesh->indices.insert(mesh->indices.end(),
                                 {at, at + columns + 1, at + 1, at + 1, at + columns + 1, at + columns + 2});
    auto model = std::make_shared<Model>();
    model->pieces.push_back({mesh, nullptr});
    t.Make(R"({"layer": "ground", "MeshCollider": {}})").Get<MeshCollider>()->SetModel(model);
}

// Mass 4 and inertia 2 differ so that the force modes give distinct results, and without gravity
// or angular drag nothing else alters the spin. The quarter turn sets the body's own axes apart
// from the world's.
RigidBody& Weightless(TestWorld& t) {
    return *t.Make(R"({"rotation": [0, 90, 0], "BoxCollider": {},
        "RigidBody": {"mass": 4, "inertia": [2, 2, 2], "useGravity": false, "angularDrag": 0}})")
                .Get<RigidBody>();
}

void StepOnce(TestWorld& t) { t.world.Use<Physics>().Run(Phase::physics); }

TEST(Body, ASpinningBallCrossesTrianglesAndSeamsWithoutAHop) {
    TestWorld t;
    // The two meshes meet at z = 116 and the second meets the box at z = 236, so the ball crosses
    // a seam between meshes and one between collider kinds.
    LayTriangles(t, -4, 30);
    LayTriangles(t, 116, 30);
    t.Make(R"({"position": [0, -0.5, 286], "BoxCollider": {"size": [64, 1, 100]}})");
    // The spin matches rolling without slip: 30 / 0.33 = 90.9 about x and -1 / 0.33 = -3.03 about
    // z. The raised maxAngularVelocity leaves room for it, so friction has no slip to correct and
    // the speed should hold.
    Object& ball = t.Make(R"({"position": [0.3, 0.33, 0], "SphereCollider": {"radius": 0.33}, "RigidBody":
        {"angularDrag": 0, "maxAngularVelocity": 1000, "velocity": [1, 0, 30], "angularVelocity": [90.9, 0, -3.03]}})");
    for (int frame = 0; frame < 600; ++frame) {
        t.Run();
        ASSERT_NEAR(ball.Position().y, 0.33f, 0.005f) << "at z = " << ball.Position().z;
    }
    // At 1 m/s sideways, going from 0.3 to 10.3 takes ten seconds, in which the ball also covers
    // about 300 m along z and ends on the box.
    EXPECT_NEAR(ball.Position().x, 10.3f, 0.2f);
    EXPECT_NEAR(ball.Get<RigidBody>()->Speed(), 30, 0.1f);
}

TEST(Body, ASmallFastBodyDoesNotPassThroughTriangles) {
    TestWorld t;
    LayTriangles(t, -4, 2);
    // Laid flat by its rotation, the capsule is 0.1 m thick, yet at 45 m/s it moves 0.9 m in 0.02
    // s. A check for overlap at the end of a step alone could miss the ground entirely.
    Object& limb = t.Make(R"({"position": [1, 3.1, 1], "rotation": [0, 0, 90], "RigidBody": {"velocity": [0, -45, 0]},
        "CapsuleCollider": {"radius": 0.05, "height": 0.4}})");
    t.Run(3);
    EXPECT_NEAR(limb.Position().y, 0.05f, 0.02f);
}

TEST(Body, EachForceModeActsForOneStep) {
    // Speeds and spins for an input of 4 on mass 4, inertia 2 and a step of 0.02 s: force gives 4
    // / 4 * 0.02 = 0.02 and 4 / 2 * 0.02 = 0.04, acceleration leaves out the mass, impulse leaves
    // out the time, and velocityChange leaves out both.
    const std::array<std::tuple<ForceMode, float, float>, 4> cases{{{ForceMode::force, 0.02f, 0.04f},
                                                                    {ForceMode::acceleration, 0.08f, 0.08f},
                                                                    {ForceMode::impulse, 1, 2},
                                                                    {ForceMode::velocityChange, 4, 4}}};
    for (const auto& [mode, speed, spin] : cases) {
        TestWorld t;
        RigidBody& body = Weightless(t);
        body.AddForce({4, 0, 0}, mode);
        body.AddTorque({0, 4, 0}, mode);
        // This lasts ten steps, so a force that was not cleared after its first step would show up
        // as a tenfold speed.
        t.Run(0.2f);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-4f);
        EXPECT_NEAR(body.AngularVelocity().y, spin, 1e-4f);
    }
}

TEST(Body, RotationFreezesAboutItsOwnAxes) {
    TestWorld t;
    RigidBody& body = Weightless(t);
    // True freezes an axis, which leaves the body free to turn about its own x. Of the push (1, 1,
    // 1) just the part along that axis remains, (0, 0, 1); freezing about world axes would leave
    // (1, 0, 0) instead.
    body.constraints.rotation = {false, true, true};
    body.AddTorque({1, 1, 1}, ForceMode::velocityChange);
    StepOnce(t);
    EXPECT_LT(Distance(body.AngularVelocity(), {0, 0, 1}), 1e-4f);  // its own x lies along the world's z
}

TEST(Body, MovingTheCentreOfMassLeavesTheCollidersInPlaceAndTipsItOver) {
    TestWorld t;
    t.Make(boxFloor);
    Object& crate = t.Make(R"({"position": [0, 0.5, 0], "BoxCollider": {}, "RigidBody": {}})");
    // The crate reaches 0.5 m from its middle, so a centre of mass at 0.4 is still supported,
    // while 0.9 further down lies beyond the edge and must tip it forward.
    crate.Get<RigidBody>()->centerOfMass = Vec3{0, 0, 0.4f};
    t.Run(1);
    EXPECT_LT(Distance(crate.Position(), {0, 0.5f, 0}), 0.01f);

    crate.Get<RigidBody>()->centerOfMass = Vec3{0, -0.3f, 0.4f};
    t.Run(0.05f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.01f) << "its old contacts must not seem to have sunk";

    crate.Get<RigidBody>()->centerOfMass = Vec3{0, 0, 0.9f};
    t.Run(1);
    EXPECT_LT(crate.Forward().y, -0.5f);
}

TEST(Body, AMovingPlatformCarriesTheBodiesThatAreItsChildren) {
    TestWorld t;
    // The deck's top is at 0.5 and the load is 1 m high, so the load starts at rest. It has to
    // follow 300 moves of 0.1 m, which add up to 30 m.
    Object& deck = t.Make(R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {"size": [4, 1, 4]},
        "children": {"Load": {"position": [0, 1, 0], "RigidBody": {}, "BoxCollider": {}}}})");
    for (int frame = 1; frame <= 300; ++frame) {
        deck.SetPosition({frame * 0.1f, 0, 0});
        t.Run();
    }
    EXPECT_LT(Distance(deck.FindChild("Load")->Position(), {30, 1, 0}), 0.02f);
}

TEST(Body, ANestedBodyStaysAsleepWhileTheOneAboveFallsOn) {
    TestWorld t;
    t.Make(boxFloor);
    // The floor ends at x = 100, so the outer body at 150 misses it and drops about 0.5 * 9.81 *
    // 4² = 78 m. The inner one starts on the floor at the world's origin and must stay there,
    // although its parent's transform moves away.
    Object& outer = t.Make(R"({"position": [150, 0, 0], "RigidBody": {}, "SphereCollider": {},
        "children": {"Inner": {"position": [-150, 0.5, 0], "RigidBody": {}, "BoxCollider": {}}}})");
    t.Run(4);
    EXPECT_LT(outer.Position().y, -70);
    EXPECT_LT(Distance(outer.FindChild("Inner")->Position(), {0, 0.5f, 0}), 0.02f);
}

TEST(Body, TwoWorldsRunAlike) {
    const auto tumble = [] {
        TestWorld t;
        LayTriangles(t, -20, 10);
        std::vector<Object*> all;
        // Balls and boxes alternate, dropped from 1 m up to 23 m with a random offset from the
        // world's own generator. Both worlds must therefore draw the same numbers as well as solve
        // alike.
        for (int index = 0; index < 12; ++index)
            all.push_back(&t.Make(
                index % 2 ? R"({"RigidBody": {}, "BoxCollider": {}})" : R"({"RigidBody": {}, "SphereCollider": {}})",
                {.position = t.world.random.InsideUnitSphere() * 0.4f + upAxis * (1.f + index * 2)}));
        t.Run(4);
        std::vector<Vec3> positions;
        for (const Object* each : all) positions.push_back(each->Position());
        return positions;
    };
    // The comparison is exact, without tolerance, so even a rounding difference between the runs
    // fails it.
    EXPECT_TRUE(tumble() == tumble());
}

TEST(Ray, FindsTheNearestSolidSurfaceOfTheWantedLayers) {
    TestWorld t;
    LayTriangles(t, -4, 2);
    t.Make(R"({"name": "Zone", "position": [0, 7, 0], "BoxCollider": {"isTrigger": true}})");
    t.Make(R"({"name": "Ball", "position": [0, 5, 0], "SphereCollider": {}})");
    t.Make(R"({"name": "Pill", "position": [0, 3, 0], "CapsuleCollider": {"direction": "x"}})");
    t.Make(R"({"name": "Crate", "position": [0, 1, 0], "BoxCollider": {}})");
    Physics& physics = t.world.Use<Physics>();

    // The first ray passes through the trigger at 7 and meets the ball's top at 5.5. The others
    // start inside the ball, the pill and the crate in turn, and must ignore the shape they start
    // in and hit the next surface below.
    for (const auto& [from, meets] : {std::pair{9.f, 5.5f}, {5.1f, 3.5f}, {3.1f, 1.5f}, {1.1f, 0.f}}) {
        const auto hit = physics.Raycast({0, from, 0}, -upAxis);
        ASSERT_TRUE(hit) << from;
        EXPECT_NEAR(hit->distance, from - meets, 0.01f) << from;
        EXPECT_GT(hit->normal.y, 0.99f) << from;
    }
    EXPECT_NEAR(physics.Raycast({0, 9, 0}, -upAxis, infinity, LayerMask::Only(7))->distance, 9, 0.01f);
    // The ball's top is 3.5 m away, just beyond the 3 m allowed.
    EXPECT_FALSE(physics.Raycast({0, 9, 0}, -upAxis, 3));
    EXPECT_FALSE(physics.Raycast({3, -1, 0}, upAxis));

    // A body of two colliders: a ray beside the upper one goes on to the wide one below.
    t.Make(R"({"position": [10, 0, 0], "RigidBody": {"isKinematic": true}, "children": {
        "Top": {"position": [0, 4, 0], "BoxCollider": {}},
        "Slab": {"position": [0, 1, 0], "BoxCollider": {"size": [6, 1, 6]}}}})");
    // Top covers x from 9.5 to 10.5 and Slab from 7 to 13, so the ray at x = 12 misses the first
    // and must still find the second at 1.5.
    for (const auto& [x, meets] : {std::pair{10.f, 4.5f}, {12.f, 1.5f}}) {
        const auto hit = physics.Raycast({x, 9, 0}, -upAxis);
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->distance, 9 - meets, 0.01f) << x;
    }
}

}  // namespace
}  // namespace brakvel
