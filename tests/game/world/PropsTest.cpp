/*
 * Sets each small prop or camera helper in a world of its own, lets a known time pass and compares
 * the result with a value worked out from the settings, such as 30 degrees a second for one
 * second. Some tolerances leave room for a frame or so of timing.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/world/RotateCamera.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

float Yaw(const Object& object) { return WrapAngle(object.EulerAngles().y); }

TEST(BouncePad, ThrowsOffWhatLandsOnIt) {
    TestWorld test;
    test.Make(R"({"BoxCollider": {"size": [4, 1, 4]}, "BouncePad": {}})");
    Object& ball = test.Make(R"({"position": [0, 1.01, 0], "RigidBody": {"mass": 2}, "SphereCollider": {}})");
    float fastest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        test.Run();
        fastest = std::max(fastest, ball.Get<RigidBody>()->Velocity().y);
    }
    // A push of 10 on a mass of 2 gives 5; the fastest frame is taken because gravity slows the
    // ball straight after.
    EXPECT_NEAR(fastest, 10.f / 2, 0.4);
}

TEST(RigidbodyRotator, TurnsSevenTenthsOfItsVelocityAboutItsOwnAxes) {
    TestWorld test;
    Object& body = test.Make(R"({"rotation": [0, 0, 90], "RigidBody": {"isKinematic": true},
                                 "RigidbodyRotator": {"rb": ".", "velocity": [0, 100, 0]}})");
    test.Run(1);
    // The body lies on its side, so its own up axis points along -x and must stay there, while the
    // forward axis turns 100 * 0.7 = 70 degrees in the second.
    EXPECT_LT(AngleBetween(body.Up(), -rightAxis), 0.1);
    EXPECT_NEAR(AngleBetween(body.Forward(), forwardAxis), 70, 1.5);
}

TEST(RotateGameObject, OnlyAWorldRotatorOnGameTimeStopsInAPause) {
    // The enabled flag changes nothing, which leaves the plain rotator: world axes and game time.
    for (const auto& [flag, yaw] : {std::pair{"enabled", 0}, {"local", 30}, {"useUnscaledTime", 30}}) {
        TestWorld test;
        Object& object = test.Make(Format(R"({{"RotateGameObject": {{"rot_speed_y": 30, "{}": true}}}})", flag));
        test.world.time.scale = 0;
        test.Run(1);
        EXPECT_NEAR(Yaw(object), yaw, 0.6) << flag;
    }
}

TEST(SwitchLight, ShowsOneLightAtATimeAndNoneWhenDisabled) {
    TestWorld test;
    Object& pair = test.Make(R"({"SwitchLight": {"light1": "A", "light2": "B"}, "children": {"A": {}, "B": {}}})");
    const auto lit = [&] { return std::pair{pair.FindChild("A")->IsActive(), pair.FindChild("B")->IsActive()}; };
    // The quarter second puts each look in the middle of a half-second phase: at 0.25, 0.75 and
    // 1.25.
    test.Run(0.25f);
    for (const bool first : {false, true, false}) {
        EXPECT_EQ(lit(), std::pair(first, !first));
        test.Run(0.5f);
    }
    pair.Get<Component>()->SetEnabled(false);
    test.Run(1);
    EXPECT_EQ(lit(), std::pair(false, false));
}

TEST(OrientationLocks, HoldAgainstTheirParent) {
    TestWorld test;
    Object& parent = test.Make(R"({"rotation": [20, 70, 40],
                                   "children": {"Level": {"Norotate": {}}, "Upright": {"BalancePoint": {}}}})");
    test.Run();
    EXPECT_LT(Length(RotationVector(parent.FindChild("Level")->Rotation())), 0.1);
    // Upright keeps the parent's heading of 70, drops its roll of 40 and ends at a pitch of 15
    // instead of 20.
    EXPECT_LT(Length(RotationVector(Inverse(Euler(15, 70, 0)) * parent.FindChild("Upright")->Rotation())), 0.1);
}

TEST(RotateCamera, WaitsAtItsStartThenOrbitsWithinItsLimits) {
    TestWorld test;
    Object& rig = test.Make(R"({"children": {"Target": {}, "Start": {"position": [1, 2, -9], "rotation": [-10, 0, 0]},
                                             "Eye": {"RotateCamera": {"target": "Target", "start": "Start"}}}})");
    const Object& eye = *rig.FindChild("Eye");
    test.Run(0.5f);
    EXPECT_EQ(eye.Position(), Vec3(1, 2, -9));

    using enum PointerEvent::Kind;
    // The press alone leaves the pitch at the start's -10; the long drags then run into the
    // limits, 60 and -30.
    for (const auto& [kind, y, pitch] : {std::tuple{down, 0.f, -10}, {move, -900.f, 60}, {move, 900.f, -30}}) {
        test.world.Use<Input>().Feed(PointerEvent{kind, Input::primaryPointer, {0, y}});
        test.Run(0.1f);
        EXPECT_NEAR(WrapAngle(eye.EulerAngles().x), pitch, 0.1);
        // Five units along its view from the eye lies the target, at the origin.
        EXPECT_LT(Length(eye.Position() + eye.Forward() * 5.f), 0.01);
    }
}

}  // namespace
}  // namespace brakvel
