/*
 * Turns a test's calls into driver commands and frames. Actions go through `Do`, which throws on
 * an error answer, while `CanReach` and `Shows` ask the canvases directly and run no frame. Game
 * time passes in whole frames, through `Step` and `Until`.
 */
#include "support/Play.h"

#include <sstream>

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace brakvel {
namespace {

// Never 0, so `Step()` with its default of 0 seconds still runs one frame.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds / Driver::frameTime)); }

}  // namespace

Play::Play(const PlaySettings& settings) { Restart(settings); }

void Play::Restart(const PlaySettings& settings) {
    // The old game must be gone before another opens the same folder. The record of held controls
    // goes too, or `Hold` would take a control for pressed in a game that has seen no finger.
    driver.reset();
    holding.clear();
    const GameOptions game{
        .dataFolder = folder.Path(),
        .scene = settings.scene,
        .servicesFile = folder.Write("services.json", settings.services.empty() ? "{}" : settings.services),
        .size = settings.size,
        .seed = settings.seed};
    driver = std::make_unique<Driver>(DriverOptions{game, settings.now, settings.preferences});
}

Json Play::Do(std::string_view command) {
    const Json answer = Try(command);
    if (!answer["ok"].AsBool()) throw std::runtime_error(Format("{}: {}", command, answer["error"].AsString()));
    return answer;
}

void Play::Step(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) driver->Frame();
}

bool Play::Until(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is checked before the first frame and again after the last: if it holds at
    // once, no frame runs.
    for (int frames = FramesIn(limitSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        driver->Frame();
    }
    return true;
}

void Play::Hold(const std::string& control, bool held) {
    // A control not yet in the map counts as not held, so only a change sends a command.
    if (std::exchange(holding[control], held) != held) held ? Down(control) : Up(control);
}

void Play::TapWhenReady(const std::string& control, float limitSeconds) {
    // A control that is still sliding in would move from under the finger.
    if (!CanReach(control) && Until([&] { return CanReach(control); }, limitSeconds)) Step(0.5f);
    // Also reached when the wait has timed out, so that an error of the tap itself ends the test.
    Tap(control);
}

void Play::Place(const Vec3& position, float yaw, float speed) {
    Do(Format("place {} {} {} {} {}", position.x, position.y, position.z, yaw, speed));
}

BikeState Play::Bike() {
    const Json bike = Do("state")["bike"];
    return {ReadAs<Vec3>(bike["position"], GetWorld().resources), bike["speed"].AsFloat(), bike["pitch"].AsFloat(),
            bike["roll"].AsFloat(), bike["yaw"].AsFloat()};
}

bool Play::CanReach(const std::string& control) {
    // Matches the control's own name or one of its actions.
    return std::ranges::any_of(GetWorld().Use<CanvasSystem>().ReachableControls(), [&](const ControlInfo& candidate) {
        return candidate.name == control || std::ranges::count(candidate.actions, control) > 0;
    });
}

bool Play::Shows(std::string_view text) {
    return std::ranges::any_of(GetWorld().Use<CanvasSystem>().VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<Json> Play::Events() const {
    std::vector<Json> events;
    std::istringstream lines(folder.Read("events.jsonl"));
    for (std::string line; std::getline(lines, line);) events.push_back(Json::Parse(line, "events.jsonl"));
    return events;
}

}  // namespace brakvel
