#include "engine/physics/Physics.h"
#include "game/bicycle/BicycleController.h"
#include "game/camera/BicycleCamera.h"
#include "game/run/MotoInstance.h"
#include "support/Catalogue.h"
#include "support/Play.h"

namespace brakvel {
namespace {

class BikeCameraTest : public testing::TestWithParam<BikeCameraRig::Mode> {
protected:
    BikeCameraTest() {
        play.Step(0.5f);
        while (Bike().mode != GetParam()) play.Tap("UiManager.SwitchCam");
        play.Step(0.6f);
    }

    static BikeController& Bike() { return MotoInstance::instance->Controller(); }
    Camera& Eye() { return *Camera::Main(play.GetWorld()); }
    BikeCameraRig& Rig() { return *Eye().GetObject().Get<BikeCameraRig>(); }
    bool Sees(const Vec3& point) {
        const Vec3 pixel = Eye().WorldToScreen(point);
        const Vec2 fromCentre = glm::abs(Vec2(pixel) / play.GetWorld().screenSize - 0.5f);
        return pixel.z > 0 && fromCentre.x < 0.5f && fromCentre.y < 0.5f;
    }
    /// The first-person camera is on the bike; the others see it with nothing in between.
    bool HasBikeInSight() {
        const Vec3 eye = Eye().GetObject().Position(), bike = Bike().target->DrawnPose().position;
        if (Rig().brain->Live() == Rig().camF.Get()) return Distance(eye, bike) < 1.2f;
        const LayerMask scenery = Rig().cam2->boom.obstacles;
        return Sees(bike) &&
               !play.GetWorld().Use<Physics>().Raycast(bike, Normalized(eye - bike), Distance(eye, bike), scenery);
    }

    Play play{{.scene = "ProvingGround", .preferences = {"Tut=1"}}};
};

TEST_P(BikeCameraTest, ShowsTheBikeAndTheRoadAheadWithoutJudderThroughAWheelie) {
    play.Place({0, 0, 0}, 0, 20);
    play.Down("forward");
    play.Step(2);
    Vec3 last = Eye().GetObject().Position();
    float lastStride = 0;
    for (int frame = 0; frame < 150; ++frame) {
        play.Hold("wheelie", frame > 30 && play.Bike().pitch < 25);
        play.Step();
        const Vec3 eye = Eye().GetObject().Position();
        const float stride = eye.z - std::exchange(last, eye).z;
        // Without interpolation every sixth frame would stand still.
        ASSERT_NEAR(stride, frame == 0 ? stride : lastStride, 0.03f) << frame;
        lastStride = stride;
        ASSERT_TRUE(HasBikeInSight()) << frame;
        ASSERT_TRUE(Sees(play.Bike().position + forwardAxis * 40.f)) << frame;
    }
}

TEST_P(BikeCameraTest, SwingsRoundATurnWithoutJudder) {
    play.Place({0, 0, 300}, 0, 18);
    play.Down("forward");
    play.Step(1.5f);
    play.Down("right");
    const Object& eye = Eye().GetObject();
    Vec3 lastPosition = eye.Position(), lastForward = eye.Forward();
    float lastStride = 0, lastTurn = 0;
    for (int frame = 0; frame < 150; ++frame) {
        play.Step();
        const float stride = Distance(eye.Position(), std::exchange(lastPosition, eye.Position()));
        const float turn = AngleBetween(eye.Forward(), std::exchange(lastForward, eye.Forward()));
        // Leaning in, and glancing into the turn in first person, it speeds up and slows down, but smoothly.
        if (frame > 0) {
            ASSERT_NEAR(stride, lastStride, 0.01f) << frame;
            ASSERT_NEAR(turn, lastTurn, 0.1f + lastTurn / 4) << frame;
        }
        lastStride = stride;
        lastTurn = turn;
        ASSERT_TRUE(HasBikeInSight()) << frame;
    }
    EXPECT_GT(lastTurn, 0.2f) << "degrees a frame: it follows the bike round";
}

TEST_P(BikeCameraTest, StaysAboveTheRampAndBeforeTheWall) {
    const std::tuple<Vec3, float, float> starts[] = {{{200, 0, 140}, 0, 20}, {{-200, 0, 147.5f}, 180, 0}};
    for (const auto& [position, yaw, speed] : starts) {
        play.Place(position, yaw, speed);
        for (int frame = 0; frame < 110; ++frame) {
            play.Step();
            ASSERT_TRUE(HasBikeInSight()) << yaw << " at frame " << frame;
        }
    }
}

TEST_P(BikeCameraTest, KeepsTheThrownRiderInViewAndOutlivesTheReset) {
    const Handle<Camera> camera = Eye();
    play.Place({0, 0, 0}, 0, 18);
    play.Down("forward");
    play.Down("wheelie");
    const Handle<Object> ridden = Bike().target;
    ASSERT_TRUE(play.Until([&] { return Rig().target->target != ridden; }, 6));
    for (int frame = 0; frame < 120; ++frame) {
        play.Step();
        ASSERT_TRUE(Sees(Rig().target->target->Position())) << frame;
        ASSERT_GT(Eye().GetObject().Position().y, 0.3f) << frame;
    }
    play.TapWhenReady("PopupDied.ResetBtn");
    play.Step(0.5f);
    EXPECT_FALSE(ridden);
    EXPECT_EQ(camera.Get(), &Eye());
    EXPECT_TRUE(HasBikeInSight());
}

TEST_P(BikeCameraTest, OutlivesAResetFromThePauseMenu) {
    play.Place({0, 0, 300}, 0, 0);
    play.Tap("UiManager.ShowPause");
    play.TapWhenReady("UiManager.ResetBtn");
    play.Step(0.1f);
    EXPECT_LT(play.Bike().position.z, 1);
    EXPECT_TRUE(HasBikeInSight());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BikeCameraTest,
                         testing::Values(BikeCameraRig::freeLook, BikeCameraRig::sideOrbit,
                                         BikeCameraRig::firstPerson));

TEST(FirstPerson, ShowsTheHandlebarOfEveryBikeAtRestAndFlatOut) {
    for (size_t index = 0; index < bikeNames.size(); ++index) {
        Play play({.scene = "ProvingGround", .preferences = {"Tut=1", Format("IndexMoto={}", index)}});
        play.Step(0.5f);
        play.Tap("UiManager.SwitchCam");
        for (const float speed : {0.f, 22.f}) {
            play.Place({0, 0, 0}, 0, speed);
            play.Hold("forward", speed > 0);
            play.Step(1);
            Object& bike = MotoInstance::instance->GetObject();
            const Vec3 grip = bike.FindBelow("GripLeft")->DrawnPose().position;
            const Vec3 pixel = Camera::Main(play.GetWorld())->WorldToScreen(grip);
            EXPECT_GT(pixel.z, 0);
            EXPECT_GT(pixel.y, 0) << bikeNames[index] << " at " << speed;
        }
    }
}

TEST(DemoCameras, TheBicyclePlaysItsRideWithAHopAndEachButtonGivesItsView) {
    Play play({.scene = "DemoCameras"});
    World& world = play.GetWorld();
    const auto& bicycle = *world.FindFirst<KelvoScripts::BicycleController>();
    ASSERT_TRUE(play.Until([&] { return bicycle.isBunnyHopping && bicycle.GetObject().Position().y > 0.4f; }, 4));
    play.Step(4);
    EXPECT_NEAR(bicycle.GetObject().Position().z, 2.5f, 2);
    EXPECT_GT(bicycle.GetObject().Up().y, 0.95f);

    for (const auto& [button, seer] : {std::pair{"lookRound", "Bystander"},
                                       {"lookDown", "Lookout"},
                                       {"bicycle", "BicycleRig"},
                                       {"motorbike", "MotorbikeRig"}}) {
        play.Tap(button);
        EXPECT_EQ(Camera::Main(world)->GetObject().Root().Name(), seer);
    }
    play.Step(2);
    EXPECT_LT(Distance(Camera::Main(world)->GetObject().Position(), world.FindNamed("Motorbike")->Position()), 6);
    EXPECT_LT(play.Get("MotoCamera.speedAngle").AsFloat(), 88);
}

}  // namespace
}  // namespace brakvel
