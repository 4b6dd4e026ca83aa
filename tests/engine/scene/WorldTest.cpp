/*
 * Drives a small world frame by frame and checks what its objects and components do, from creation
 * to destruction. Objects come from JSON or from NewProbe, and probes add their calls to a shared
 * list that tests of call order read and empty with TakeCalls. Time passes through Run or
 * world.Frame, so delays, tweens and routines move on just when a test says so. Faults go to the
 * log, where the tests count them.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

using testing::ElementsAre;

class WorldTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    // Probes of all tests share one list of calls, so what an earlier test left in it is thrown
    // away first.
    WorldTest() { Probe::TakeCalls(); }
    Probe& NewProbe() { return world.CreateObject("p").Add<Probe>(); }
};

TEST_F(WorldTest, CallsComeInOrderFromCreationToDestruction) {
    // A disabled component is still created, but not enabled. One on an inactive object is not
    // even created, so "asleep" adds nothing here or later.
    const Handle<Object> root = Make(R"({"name": "a", "Probe": {}, "children": {
        "off": {"Probe": {"enabled": false}}, "asleep": {"active": false, "Probe": {}}}})");
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("a:create", "a:enable", "off:create"));

    // With steps of 0.02 seconds, 0.045 holds two whole ones and leaves 0.005 over.
    world.Frame(0.045f);
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("a:start", "a:step", "a:step", "a:frame", "a:late"));

    // Destruction waits for the end of the frame: the handle stays valid and "a" still gets its
    // frame and late calls. "off" was never enabled, so it is destroyed without a disable.
    root->Destroy();
    world.time.scale = 0;
    ASSERT_TRUE(root);
    world.Frame(0.045f);
    EXPECT_THAT(Probe::TakeCalls(), ElementsAre("a:frame", "a:late", "a:disable", "a:destroy", "off:destroy"));
    NewProbe();  // takes the freed slots
    EXPECT_FALSE(root);
}

TEST_F(WorldTest, AComponentWhoseCreationFailedStaysOffToTheEnd) {
    const Handle<Object> root = Make(R"-({"name": "a", "Probe": {"failsToCreate": true}, "children": {
        "b": {"Probe": {"onPoke": "a:Probe.Note(\"poke\")"}}}})-");
    Probe& failed = *root->Get<Probe>();
    world.Frame(0.045f);
    root->Children()[0]->Get<Probe>()->onPoke.Invoke();
    // Neither switching the component nor switching its object may bring it to life.
    failed.SetEnabled(false);
    failed.SetEnabled(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(failed.IsLive());
    root->Destroy();
    world.Frame(0.045f);

    std::vector<std::string> calls = Probe::TakeCalls();
    std::erase_if(calls, [](const std::string& call) { return !call.starts_with("a:"); });
    EXPECT_THAT(calls, ElementsAre("a:create"));
    EXPECT_EQ(log.Count("Probe on a: it could not be made"), 1);
    EXPECT_EQ(log.Count("a: nothing receives Probe.Note(\"poke\")"), 1);
    log.lines.clear();
}

// Calls once per frame without end, so something outside has to stop it. The function is taken by
// value because the coroutine outlives the call that starts it.
Routine Repeat(std::function<void()> call) {
    for (;;) {
        call();
        co_await NextFrame();
    }
}

TEST_F(WorldTest, NothingThatAComponentBeginsOutlivesItsFailedCreation) {
    Signal<> signal;
    using Begin = std::function<void(Probe&, std::function<void()>)>;
    const std::pair<std::string, Begin> kinds[] = {
        {"routine", [](Probe& probe, auto call) { probe.Start(Repeat(std::move(call))); }},
        {"delay", [](Probe& probe, auto call) { probe.After(0.5f, std::move(call)); }},
        {"real-time delay", [](Probe& probe, auto call) { probe.AfterReal(0.5f, std::move(call)); }},
        {"tween", [](Probe& probe, auto call) { probe.Tween(1, [call](float) { call(); }); }},
        {"tween's end", [](Probe& probe, auto call) { probe.Tween(0.5f, [](float) {}).Then(std::move(call)); }},
        {"listener", [&](Probe& probe, auto call) { signal.Listen(probe, std::move(call)); }},
    };
    // Six kinds, sound or failed, begun in or after creation, make 24 rounds, of which 12 log a
    // fault.
    for (const auto& kind : kinds)
        for (const bool fails : {false, true})
            for (const bool whileCreating : {true, false}) {
                int runs = 0;
                bool made = false;
                const auto count = [&] { runs += made; };  // what runs inside its creation is its own affair
                Probe& probe = world.CreateObject("a").Add<Probe>([&](Probe& component) {
                    component.failsToCreate = fails;
                    if (whileCreating) component.whileCreating = [&] { kind.second(component, count); };
                });
                // Set after Add returns, so a call made during creation adds 0 and a later one
                // adds 1.
                made = true;
                if (!whileCreating) kind.second(probe, count);
                Run(1);
                signal.Raise();
                EXPECT_EQ(runs > 0, !fails) << kind.first << (fails ? " of a failed " : " of a sound ") << "component"
                                            << (whileCreating ? ", begun in its creation" : ", begun after it");
                // The signal outlives the round, but count refers to the round's local variables,
                // so the listener has to go before they do.
                probe.GetObject().Destroy();
                Run();
            }
    EXPECT_EQ(log.Count("Probe on a: it could not be made"), std::ssize(kinds) * 2);
    EXPECT_EQ(std::ssize(log.LinesAt(Log::Level::fault)), std::ssize(kinds) * 2);  // and no other fault
    log.lines.clear();
}

TEST_F(WorldTest, CatchingUpAfterAStallIsBounded) {
    world.Frame(30);
    EXPECT_LE(world.time.step, 5);
}

TEST_F(WorldTest, AnEmptyReferenceEndsOnlyThatCall) {
    Probe &broken = NewProbe(), &sound = NewProbe();
    broken.eachFrame = [&] { broken.partner->size = 2; };
    sound.eachFrame = [&] { sound.size = 3; };
    Run();
    EXPECT_EQ(sound.size, 3);
    EXPECT_EQ(log.Count("Probe on p: followed an empty"), 1);
    log.lines.clear();
}

Routine Inner(std::vector<double>* times, const Time* time) {
    co_await RealSeconds(0.5f);
    times->push_back(time->realNow);
}

Routine Outer(std::vector<double>* times, const Time* time) {
    co_await Inner(times, time);
    for (;;) {
        co_await Seconds(1);
        times->push_back(time->realNow);
    }
}

TEST_F(WorldTest, RoutinesNestFollowTheirClockAndEndWithDeactivation) {
    Probe& probe = NewProbe();
    std::vector<double> times;
    const Task task = probe.Start(Outer(&times, &world.time));
    // Real time runs on while scaled time stands still: Inner notes 0.5, then the scaled second
    // that Outer waits for starts to pass at 2 and ends at 3. Deactivation at 3.5 ends the routine
    // before its next note at 4, and activation does not resume it.
    world.time.scale = 0;
    Run(2);
    world.time.scale = 1;
    Run(1.5f);
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    Run(3);
    EXPECT_THAT(times, ElementsAre(testing::DoubleNear(0.5, 1e-3), testing::DoubleNear(3, 1e-3)));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(WorldTest, DelaysTweensAndListenersDieWithTheirOwner) {
    Probe &lasting = NewProbe(), &doomed = NewProbe();
    std::string heard;
    float progress = 0;
    lasting.GetObject().SetActive(false);
    // Unlike a routine, a tween goes on while its owner is inactive.
    lasting.Tween(1, [&](float t) { progress = t; }).Then([&] { heard += "tween "; });
    lasting.After(1, [&] { heard += "stopped "; }).Stop();
    doomed.AfterReal(1, [&] { heard += "delay "; });
    lasting.onPoke.Listen(doomed, [&] { heard += "listener "; });
    doomed.GetObject().Destroy();
    Run(1);
    lasting.onPoke.Invoke();
    EXPECT_EQ(heard, "tween ");
    EXPECT_EQ(progress, 1);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPose) {
    Object& parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = Make(R"({"position": [5, 2, 3]})");
    // The offset (4, 0, 0), turned back by 90 degrees and halved by the scale, gives the local
    // position (0, 0, 2).
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    // Unturned, the parent puts the child at (1, 2, 3) + 2 * (0, 0, 2) = (1, 2, 7).
    parent.SetRotation(noRotation);
    EXPECT_LT(Distance(child.Position(), {1, 2, 7}), 1e-5f);
    EXPECT_EQ(child.WorldPose().scale, Vec3{1});
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(WorldTest, StepsAreDrawnOnTheirWayButTeleportsAtOnce) {
    Object& body = Make(R"({"position": [0, 0, 1], "children": {"rider": {"position": [0, 1, 0]}}})");
    world.Frame(0.025f);  // a quarter of the way to the next step
    // The body moved from z = 0 to z = 1 in the step, so a quarter of the way draws it at 0.25,
    // and its child with it.
    body.NoteStepMotion(Vec3{0}, noRotation);
    EXPECT_LT(Distance(body.Children()[0]->DrawnPose().position, {0, 1, 0.25f}), 1e-4f);
    // A position set outright drops that motion; blending from the old place would draw the body
    // far short of 499.
    body.SetPosition({0, 0, 500});
    EXPECT_GT(body.DrawnPose().position.z, 499);
}

}  // namespace
}  // namespace brakvel
