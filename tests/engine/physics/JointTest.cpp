/*
 * Checks the configurable joint on one simple rig: a heavy bar held at one end by a kinematic
 * post, with gravity as the load. Bar builds the rig from the joint fields a test passes in, the
 * test may then change the joint or its bodies while the world runs, and the bar's pose relative
 * to the post shows what the joint held or let go.
 */
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// A bar of 10 kg and 1 m that sticks out along z from a joint with these fields on a fixed post.
ConfigurableJoint& Bar(TestWorld& t, const std::string& fields) {
    // The post is turned by 40 degrees so that mixing up joint space and world space shows.
    // `fields` is spliced in after a comma and so must hold at least one field.
    Object& post = t.Make(R"({"rotation": [0, 40, 0], "RigidBody": {"isKinematic": true}, "children": {"Bar": {
        "RigidBody": {"mass": 10, "angularDrag": 3}, "BoxCollider": {"center": [0, 0, 0.5], "size": [0.2, 0.2, 1]},
        "ConfigurableJoint": {"connectedBody": "..", )" +
                          fields + "}}}}");
    return *post.GetInTree<ConfigurableJoint>();
}

TEST(Joint, ASpringSagsByItsLoadHoweverSoftOrStiff) {
    // The load is 10 * 9.81 = 98.1 N, so the sag should be 98.1 / spring: 0.196 m at 500, 4.9 mm
    // at 20000 and practically nothing at 1e7.
    for (const float spring : {500.f, 20000.f, 1e7f}) {
        TestWorld t;
        ConfigurableJoint& joint = Bar(t, R"("yMotion": "free", "angularXMotion": "locked")");
        joint.yDrive = {spring, 100};
        t.Run(1.9f);
        EXPECT_NEAR(joint.GetObject().LocalPosition().y, -98.1f / spring, 0.002f) << spring;
        EXPECT_NEAR(joint.CurrentForce().y, 98.1f, 1) << spring;
    }
}

TEST(Joint, LimitsStopATwistAndASwing) {
    TestWorld t;
    const auto& twisted = Bar(t, R"("angularXMotion": "limited", "lowAngularXLimit": -5, "highAngularXLimit": 30)");
    // With z as the joint's axis, the bar's pitch falls to the joint's third axis, so here
    // angularZLimit has to stop the fall.
    const auto& swung = Bar(t, R"("axis": [0, 0, 1], "angularXMotion": "locked", "angularYMotion": "locked",
        "angularZMotion": "limited", "angularZLimit": 70)");
    // Both posts are made in the same place, so one assembly is moved aside before the first step.
    swung.GetObject().Root().SetPosition({5, 0, 0});
    t.Run(2);
    EXPECT_NEAR(twisted.GetObject().LocalEulerAngles().x, 30, 1);
    EXPECT_NEAR(swung.GetObject().LocalEulerAngles().x, 70, 1);
}

TEST(Joint, TheSlerpDriveReachesItsTargetIfItIsStrongEnough) {
    TestWorld t;
    ConfigurableJoint& joint = Bar(t, R"("axis": [0, 1, 0], "secondaryAxis": [0, 0, 1], "targetRotation": [-90, 120, 0],
        "slerpDrive": {"spring": 5000, "damper": 200})");
    t.Run(1.5f);
    // Multiplying by the target's inverse leaves the remaining error as a rotation, whose vector's
    // length is its angle in degrees.
    EXPECT_LT(Length(RotationVector(joint.GetObject().LocalRotation() * Inverse(Euler(-90, 120, 0)))), 2);

    joint.targetRotation = noRotation;
    // Gravity turns the level bar with 98.1 * 0.5 = 49 Nm, far above a limit of 5, so the bar must
    // end up hanging.
    joint.slerpDrive.maxForce = 5;
    t.Run(4);
    EXPECT_LT(joint.GetObject().Forward().y, -0.9f);
}

TEST(Joint, SettingTheAxisSteersAHinge) {
    TestWorld t;
    ConfigurableJoint& joint = Bar(t, R"("angularYMotion": "locked", "angularZMotion": "locked")");
    // The bar is turned before SetAxis, and the check expects 40 + 25 = 65 degrees. That holds if
    // SetAxis takes the current pose as the new rest; with the old one the locked axes would pull
    // the bar back to 40.
    joint.GetObject().SetLocalRotation(Euler(0, 25, 0));
    joint.SetAxis(rightAxis);
    t.Run(1);
    EXPECT_LT(AngleBetween(joint.GetObject().Right(), Euler(0, 65, 0) * rightAxis), 1);
    EXPECT_LT(joint.GetObject().Forward().y, -0.5f);
}

TEST(Joint, ProjectionPutsATornOffBodyBackAtOnce) {
    TestWorld t;
    Object& bar = Bar(t, R"("angularXMotion": "locked", "angularYMotion": "locked", "angularZMotion": "locked",
        "projection": {"distance": 0.5, "angle": 5})")
                      .GetObject();
    // Thrown 9 m and 70 degrees off, the bar has time for just a few steps, too few for ordinary
    // solving to be what brings it within the projection's 0.5 m and 5 degrees.
    bar.SetLocalPose({{9, 0, 0}, Euler(0, 70, 0)});
    t.Run(0.035f);
    EXPECT_LT(Length(bar.LocalPosition()), 0.51f);
    EXPECT_LT(Length(RotationVector(bar.LocalRotation())), 5.5f);
}

TEST(Joint, HoldsTighterWithMoreSolverIterations) {
    const auto sag = [](int iterations) {
        TestWorld t;
        ConfigurableJoint& joint = Bar(t, R"("angularXMotion": "locked")");
        joint.GetObject().Get<RigidBody>()->solverIterations = joint.connectedBody->solverIterations = iterations;
        t.Run(0.035f);
        // The point 1 m along the bar is its free end, whose drop below the post's height is the
        // sag.
        return -joint.GetObject().PointToWorld(forwardAxis).y;
    };
    EXPECT_GT(sag(1), 5 * std::abs(sag(40)));
}

TEST(Joint, LetsGoWhileABodyIsOff) {
    TestWorld t;
    ConfigurableJoint& joint = Bar(t, R"("angularXMotion": "locked")");
    t.Run(0.5f);
    joint.connectedBody->SetEnabled(false);
    t.Run(0.5f);
    // Half a second of free fall covers 0.5 * 9.81 * 0.25 = 1.2 m, so passing -1 means that the
    // joint held nothing back.
    EXPECT_LT(joint.GetObject().Position().y, -1);
    joint.connectedBody->SetEnabled(true);
    t.Run(1);
    EXPECT_NEAR(joint.GetObject().Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace brakvel
