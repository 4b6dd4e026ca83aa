/*
 * Checks the chase cameras of both kinds of bike and the mouse look. Bench hangs the rig under
 * test on the shipped camera object and gives it a controller whose fields a test sets by hand;
 * after some frames the test reads the heading bias, the live camera or the culling mask. The rig
 * reacts in its frames, so a result may be read only once the world has run.
 */
#include "engine/input/Input.h"
#include "game/bicycle/BicycleController.h"
#include "game/camera/BicycleCamera.h"
#include "game/camera/MotoCamera.h"
#include "game/camera/MouseLook.h"
#include "game/motorbike/MotoController.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

using namespace DunraScripts;
using namespace KelvoScripts;

/// The shipped rig with the classes' own angles, and a controller that stands still while the test sets its state.
template <class Rig, class Controller>
struct Bench : TestWorld {
    Bench() {
        Object& cameras = Make(R"({"extends": "templates/run/camera"})");
        auto& shipped = *cameras.GetInTree<BicycleCamera>();
        // The new rig borrows the shipped rig's cameras, target, brain and layer mask, so that
        // only its angles are the class's own.
        rig = shipped.GetObject().template Add<Rig>([&](Rig& added) {
            added.cam1 = shipped.cam1, added.cam2 = shipped.cam2, added.camF = shipped.camF;
            added.target = shipped.target, added.brain = shipped.brain, added.cam = shipped.cam;
            added.layer = shipped.layer;
        });
        rig->SetTarget(&Make("{}"));
        // An inactive object gets no frames, so the controller cannot overwrite the speeds and
        // flags that a test sets.
        rig->controller = bike = Make(R"({"active": false})").template Add<Controller>();
        rig->SwitchCam(BikeCameraRig::sideOrbit);
    }
    float Bias() {
        Run(0.05f);
        return rig->orbital->headingBias;
    }

    Handle<Rig> rig;
    Handle<Controller> bike;
};

// The expected angles fit 90 less 3 for each unit of speed going forward, and 90 plus 6 for each
// in reverse. A top speed of 5 gives 75 and 120 here; a speed of 2 gives 84 and 102 for the
// motorbike below.
TEST(BicycleCamera, SwingsTheSideViewByTopSpeedAndHoldsItThroughAStunt) {
    Bench<BicycleCamera, BicycleController> bench;
    bench.bike->currentTopSpeed = 5;
    EXPECT_FLOAT_EQ(bench.Bias(), 75);
    bench.bike->isReversing = true;
    EXPECT_FLOAT_EQ(bench.Bias(), 120);
    EXPECT_EQ(bench.rig->orbital->boom.heading, Heading::targetForward);
    bench.bike->isReversing = false;
    // Reversing has already ended, so the bias would swing back to 75 if the stunt did not hold it
    // at 120.
    bench.bike->stuntMode = true;
    EXPECT_FLOAT_EQ(bench.Bias(), 120);
    bench.bike->stuntMode = false;
    EXPECT_FLOAT_EQ(bench.Bias(), 75);
    EXPECT_EQ(bench.rig->orbital->boom.heading, Heading::positionDelta);
}

TEST(MotoCamera, SwingsByThePresentSpeedAndNotInAWheelieThatRollsBack) {
    Bench<MotoCamera, MotoController> bench;
    bench.bike->currentSpeed = 2;
    EXPECT_FLOAT_EQ(bench.Bias(), 84);
    // Reversing alone would give 102. The wheelie suppresses that, and the bias swings only when
    // the flag is cleared.
    bench.bike->isReversing = bench.bike->wheeling = true;
    EXPECT_FLOAT_EQ(bench.Bias(), 84);
    bench.bike->wheeling = false;
    EXPECT_FLOAT_EQ(bench.Bias(), 102);
}

TEST(BicycleCamera, EachModeHasItsCameraMaskAndShake) {
    Bench<BicycleCamera, BicycleController> bench;
    BicycleCamera& rig = *bench.rig;
    const auto live = [&] {
        bench.Run();
        return rig.brain->Live();
    };
    // Modes outside the known ones must change nothing, so the side view chosen by Bench is still
    // live.
    for (const int noMode : {-1, 3}) rig.SwitchCam(noMode);
    EXPECT_EQ(live(), rig.cam1.Get());
    const Quat still = rig.GetObject().Rotation();
    rig.Shake();
    bench.Run(0.1f);
    EXPECT_NE(rig.GetObject().Rotation(), still);

    rig.SwitchCam(BikeCameraRig::firstPerson);
    // In first person a shake must add no noise; the gain is read after the frames that live()
    // runs.
    rig.Shake();
    EXPECT_EQ(live(), rig.camF.Get());
    EXPECT_EQ(rig.cam->cullingMask, rig.layer);
    EXPECT_EQ(rig.camF->noise.amplitudeGain, 0);

    // Taken before SetTarget replaces the target: the free look goes on following this object,
    // while the target's own object moves to the new place at x = 3.
    const Handle<Object> before = rig.target->target;
    rig.SwitchCam(BikeCameraRig::freeLook);
    rig.SetTarget(&bench.Make(R"({"position": [3, 0, 0]})"));
    EXPECT_EQ(live(), rig.cam2.Get());
    EXPECT_EQ(rig.cam->cullingMask, allLayers);
    EXPECT_EQ(rig.cam2->follow, before);
    EXPECT_EQ(rig.target->GetObject().Position().x, 3);

    rig.InputFCam(1);
    EXPECT_NEAR(rig.target->targetLookF->LocalPosition().x, 2.f / 6, 1e-4f);
}

TEST(MouseLook, TurnsFreelyAcrossStopsAtTheVerticalAndCanSettleOnANewBase) {
    TestWorld t;
    Object& limited = t.Make(R"({"rotation": [0, 30, 0], "PerfectMouseLook": {}})");
    Object& settling = t.Make(R"({"MotoPerfectMouseLook": {"autoRotate": true}})");
    // The run of 1.5 s gives the smoothed look time to arrive before it is measured.
    const auto moveTo = [&](const Vec2& pixel) {
        t.world.Use<Input>().Feed(PointerEvent{PointerEvent::Kind::move, Input::primaryPointer, pixel});
        t.Run(1.5f);
    };
    // Sets the pixel from which the next move is measured.
    moveTo({0, 0});
    moveTo({300, 50});
    // The move of 300 pixels across and 50 up turns the view by 180 and 30 degrees, that is 0.6
    // per pixel. Yaw goes from 30 to 210, and looking up by 30 reads as 330.
    EXPECT_NEAR(limited.EulerAngles().y, 210, 0.1f);
    EXPECT_NEAR(limited.EulerAngles().x, 330, 0.1f);
    const auto& look = *settling.Get<MouseLook>();
    EXPECT_FALSE(look.movement);
    EXPECT_LT(Length(look.targetDirection - Vec2(330, 180)), 0.1f);
    // Another 850 pixels up would be 510 degrees at that rate. The view must stop at straight up
    // and not tip over.
    moveTo({300, 900});
    EXPECT_GT(limited.Forward().y, 0.9999f);
}

}  // namespace
}  // namespace brakvel
