/*
 * Plays the game at random to bring out failures. `Act` picks a move, which reaches the driver as
 * text through `Do`, and `Wait` steps the game and then has `Inspect` check its state. The first
 * problem throws out of `Play` with the scene and time. `held` mirrors the fingers that are down,
 * so presses and lifts must go through the methods that update it.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/CanvasSystem.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

constexpr size_t fingerCount = 4;
constexpr double longestOutOfReach = 45;   ///< seconds without a control; a test ad or the loading screen takes less
constexpr double longestStandstill = 300;  ///< seconds at time scale 0, with every control being tried
constexpr float worldReach = 5000;         ///< metres from the origin

}  // namespace

void Monkey::Play(double seconds) {
    const Time& time = driver.GetWorld().time;
    for (const double end = time.realNow + seconds; time.realNow < end;) {
        Act();
        // A wait of 0 still runs one frame, so checks follow each move.
        Wait(random.Chance(0.3f) ? 0 : random.Range(0.f, 0.8f));
    }
    LiftAll();
}

void Monkey::Act() {
    // The gaps between thresholds are the weights: about 50 in 100 rolls press, 32 lift one finger
    // and 3 ride.
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        PressOne();
    } else if (roll < 82) {
        LiftOne();
    } else if (roll < 88) {
        LiftAll();  // several clicks in one frame
    } else if (roll < 93) {
        Drag();
    } else if (roll < 95) {
        Do(Format("tilt {}", random.Range(-0.6f, 0.6f)));
    } else if (roll < 98) {
        Ride();
    } else {
        Do("away");
        Wait(random.Range(0.f, 2.f));
        Do("back");
    }
}

std::vector<std::string> Monkey::Controls() {
    std::vector<std::string> names;
    for (const ControlInfo& control : driver.GetWorld().Use<CanvasSystem>().ReachableControls())
        if (std::ranges::count(held, control.name) == 0) names.push_back(control.name);
    return names;
}

void Monkey::PressOne() {
    if (held.size() == fingerCount) LiftOne();
    const std::vector<std::string> controls = Controls();
    if (controls.empty()) return;
    // The less used of two, so that rare controls get their turn.
    const auto count = [&](const std::string& name) -> int& {
        return presses[driver.GetWorld().scenes.ActiveName() + "/" + name];
    };
    // Both picks may be the same control, and on a tie the first is kept. Counts are kept by
    // scene, so a button's use in one scene doesn't hold it back in another.
    const std::string name = std::ranges::min({random.Pick(controls), random.Pick(controls)}, {}, count);
    ++count(name);
    Do("down " + name);
    held.push_back(name);
}

void Monkey::LiftOne() {
    if (held.empty()) return;
    // A copy, since the next line removes the entry from `held`.
    const std::string name = random.Pick(held);
    std::erase(held, name);
    Do("up " + name);
}

void Monkey::LiftAll() {
    while (!held.empty()) LiftOne();
}

void Monkey::Drag() {
    const Vec2 screen = driver.GetWorld().screenSize;
    for (const char* phase : {"down", "move", "move", "up"}) {
        // Each phase gets its own random point, so the finger also jumps before it lifts. The wait
        // of 0.05 s is 3 frames.
        const Vec2 point = Vec2{random.Value(), random.Value()} * screen;
        Do(Format("pointer {} {} {}", phase, point.x, point.y));
        Wait(0.05f);
    }
}

/// Flat out for a while, so that runs also end in walls, water and fines, and not only in the pause popup.
void Monkey::Ride() {
    // Lifts the fingers first, so that touches don't mix with the keys.
    LiftAll();
    Do("key W down");
    for (int moves = random.Range(3, 30); moves > 0; --moves) {
        const std::string key = random.Pick<std::string>({"A", "D", "Space", "Space", "Q", "1", "2", "4", "C"});
        Do(Format("key {} down", key));
        Wait(random.Range(0.1f, 1.2f));
        Do(Format("key {} up", key));
    }
    Do("key W up");
}

void Monkey::Wait(float seconds) {
    Do(Format("step {}", seconds));
    Inspect();
}

void Monkey::Inspect() {
    World& world = driver.GetWorld();
    if (const auto faults = log.LinesAt(Log::Level::fault); !faults.empty()) Fail(faults.front());
    // Cleared after the check, so the next inspection sees new lines only and the log doesn't grow
    // over a long run.
    log.lines.clear();
    // Written as a negation so that NaN, which fails every comparison, is reported too; the
    // position test below does the same.
    if (Money::instance && !(Money::instance->money >= 0)) Fail(Format("the balance is {}", Money::instance->money));
    for (const RigidBody* body : world.FindAll<RigidBody>())
        if (!(Length(body->GetObject().Position()) < worldReach))
            Fail(Format("{} is at {}", body->GetObject().Path(), Write(body->GetObject().Position()).Dump()));

    const double now = world.time.realNow;
    // Each mark moves up to now while things are well, so the gap measures one unbroken stretch.
    // If controls were last reachable at 100 s, the check fails once the time passes 145 s.
    if (!world.Use<CanvasSystem>().ReachableControls().empty()) lastReachable = now;
    if (world.time.scale > 0 && !world.IsPaused()) lastRunning = now;
    if (now - lastReachable > longestOutOfReach) Fail("no control can be reached");
    if (now - lastRunning > longestStandstill) Fail("the game stays frozen");
}

Json Monkey::Do(const std::string& command) {
    const Json answer = driver.Run(command);
    // A refused command counts as a failure too, so moves must be ones the driver can carry out.
    if (!answer["ok"].AsBool()) Fail(Format("{}: {}", command, answer["error"].AsString()));
    return answer;
}

void Monkey::Fail(const std::string& problem) const {
    const World& world = driver.GetWorld();
    throw std::runtime_error(
        Format("in \"{}\" after {:.1f} s: {}", world.scenes.ActiveName(), world.time.realNow, problem));
}

}  // namespace brakvel
