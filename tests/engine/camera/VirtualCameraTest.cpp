/*
 * Moves a camera rig through simulated time and checks where its eye ends up. The fixture holds
 * one target, a rig that blends over 1 s and a chase camera of priority 5 that follows the target.
 * Each test changes the target, the cameras or the obstacles, calls Run so that the change takes
 * effect, and then reads Eye.
 */
#include "engine/camera/CameraDirector.h"
#include "engine/camera/OrbitalFollow.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

class VirtualCameraTest : public testing::Test, protected TestWorld {
protected:
    using TestWorld::Run;

    Vec3 Eye() const { return rig.Position(); }
    void Solid(const Vec3& centre, const Vec3& size) {
        Make(R"({"BoxCollider": {"size": 1}})", {.position = centre, .scale = size});
    }

    Object& target = Make(R"({"name": "Target", "position": [0, 1, 0]})");
    Object& rig = Make(R"({"Camera": {}, "CameraDirector": {"blendTime": 1}})");
    // Radius 4 and height 1 round a target at (0, 1, 0) put the eye at (0, 2, -4), the resting
    // place that the tests compare with.
    VirtualCamera& chase = *Make(R"({"VirtualCamera": {"priority": 5},
        "OrbitalFollow": {"radius": 4, "height": 1, "obstacles": "everything"}})")
                                .Get<VirtualCamera>();

    VirtualCameraTest() { chase.follow = target; }
};

TEST_F(VirtualCameraTest, TheHighestPriorityBlendsInAndTurnsBackWithoutAJump) {
    Run();
    const Vec3 home = Eye();
    EXPECT_LT(Distance(home, {0, 2, -4}), 0.01f);
    auto& fixed = *Make(R"({"position": [20, 2, -4], "VirtualCamera": {"priority": 6}})").Get<VirtualCamera>();
    Run(0.5f);
    // Half of the 1 s blend from x 0 to x 20 gives about 10.
    EXPECT_NEAR(Eye().x, 10, 1);
    fixed.priority = 0;
    Run();
    // The way back starts from where the eye stands, so x is still near 10 just after the priority
    // drops.
    EXPECT_NEAR(Eye().x, 10, 1.5f);
    Run(0.6f);
    EXPECT_LT(Distance(Eye(), home), 0.01f);
}

TEST_F(VirtualCameraTest, HoldsItsShotWhenTheTargetDiesAndCutsToTheNext) {
    Run();
    const Vec3 home = Eye();
    target.Destroy();
    Run(0.5f);
    EXPECT_EQ(Eye(), home);
    chase.follow = Make(R"({"position": [1, 1, 0], "rotation": [0, 180, 0]})");
    Run();
    // A target turned by 180 degrees has its back towards +z, hence z 4 instead of -4.
    EXPECT_LT(Distance(Eye(), {1, 2, 4}), 0.01f);
}

TEST_F(VirtualCameraTest, KeepsItsLastSoundShotWhileTheTargetIsLostToInfinityAndFollowsItsReturn) {
    Run();
    const Vec3 home = Eye();
    for (const float lost : {infinity, NAN}) {
        target.SetPosition(Vec3{lost});
        Run(0.5f);
        EXPECT_EQ(Eye(), home) << lost;
        target.SetPosition({0, 1, 0});
        Run();
        EXPECT_LT(Distance(Eye(), home), 0.01f) << lost;
    }
}

TEST_F(VirtualCameraTest, AFlipDoesNotSwingItRound) {
    for (float pitch = 0; pitch < 360; pitch += 4) {
        // Past 90 degrees the nose points backwards, and an eye placed behind the forward axis
        // alone would change sides.
        target.SetRotation(Euler(-pitch, 0, 0));
        Run();
        ASSERT_LT(Distance(Eye(), {0, 2, -4}), 0.01f) << pitch;
    }
}

TEST_F(VirtualCameraTest, GivesWayToWallsAndSlopesButNotToPosts) {
    Solid({0, 3, -1.5f}, {0.2f, 6, 0.2f});
    Run(0.1f);
    EXPECT_NEAR(Eye().z, -4, 0.01f);
    Solid({0, 0, -6}, {20, 4.6f, 6});
    Run(0.1f);
    // The box reaches up to y 2.3 between z -9 and -3, so the resting eye would be inside it and
    // has to rise.
    EXPECT_GT(Eye().y, 2.7f);
    Solid({0, 5, -3}, {20, 10, 1});
    Run(0.1f);
    // The near face of this wall is at z -2.5, and the eye has to stay in front of it.
    EXPECT_GT(Eye().z, -2.3f);
}

TEST_F(VirtualCameraTest, AFingerDragsTheFreeLookRoundAndItDriftsBack) {
    Make(R"({"FreeLookCamera": {"priority": 9}})").Get<VirtualCamera>()->follow = target;
    Run();
    using enum PointerEvent::Kind;
    for (const PointerEvent& event : {PointerEvent{down, 0, {600, 400}}, {move, 0, {900, 300}}, {up, 0, {900, 300}}}) {
        world.Use<Input>().Feed(event);
        Run();
    }
    EXPECT_LT(Eye().x, -3);
    EXPECT_GT(Eye().y, 3);
    Run(5);
    EXPECT_LT(Distance(Eye(), {0, 2, -4}), 0.05f);
}

}  // namespace
}  // namespace brakvel
