/*
 * Runs the persistent objects over the local providers in a temporary folder. Settings go in
 * through services.json, and what the providers did is read back from events.jsonl, parsed afresh
 * on each query. Taps and waits run the frames in between, and the queries filter the logged
 * events by name, service or format.
 */
#include "support/ServicesWorld.h"

#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/Presence.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasSystem.h"
#include "services/local/LocalServices.h"

namespace brakvel {

namespace {

std::optional<Vec2> TouchPointOf(World& world, std::string_view control) {
    for (const ControlInfo& candidate : world.Use<CanvasSystem>().ReachableControls())
        if (candidate.name == control) return candidate.touchPoint;
    return std::nullopt;
}

}  // namespace

// The folder is the first base, so its path exists when `TestWorld` is built, and it outlives the
// world. The settings must be written before the providers are set up on them.
ServicesWorld::ServicesWorld(std::string_view settings, uint64_t seed) : TestWorld(Path(), seed) {
    Change(settings);
    world.Use<Preferences>().SetInt("Tut", 1);
    ProvideLocalServices(world, Path() + "/services.json");
    world.Instantiate("templates/persistent").MakePersistent();
}

void ServicesWorld::Change(std::string_view settings) {
    // Changes add up: each is laid over the sum of the earlier ones, not over the defaults.
    providerSettings = providerSettings.OverlaidWith(Json::Parse(settings, "settings"));
    Write("services.json", providerSettings.Dump());
}

void ServicesWorld::LeaveAndReturn() {
    world.Use<Presence>().Leave(this);
    Run();
    world.Use<Presence>().Return(this);
}

bool ServicesWorld::CanReach(std::string_view control) { return TouchPointOf(world, control).has_value(); }

void ServicesWorld::Tap(std::string_view control) {
    const std::optional<Vec2> point = TouchPointOf(world, control);
    if (!point) throw std::runtime_error(Format("\"{}\" cannot be reached", control));
    // One frame each for press and release, both at the point found before the press.
    for (const auto kind : {PointerEvent::Kind::down, PointerEvent::Kind::up}) {
        world.Use<Input>().Feed(PointerEvent{kind, Input::primaryPointer, *point});
        Run();
    }
}

void ServicesWorld::SitThroughAd() {
    // Waits at most 100 × 0.1 = 10 seconds. If the button has not come by then, `Tap` throws.
    for (int tries = 0; tries < 100 && !CanReach("closeAd"); ++tries) Run(0.1f);
    Tap("closeAd");
    Run(1);
}

Json ServicesWorld::Get(std::string_view type, std::string_view field) {
    // Throws when no such component exists; the type's name itself must be known.
    return Fields::Of(*world.FindAll(*ComponentType::Named(type)).at(0)).Get(field).value();
}

std::vector<Json> ServicesWorld::Events(std::string_view name, std::string_view service) const {
    std::vector<Json> found;
    for (const Json& event : AllEvents())
        if (event["service"] == service && event["name"] == name) found.push_back(event["params"]);
    return found;
}

std::vector<std::string> ServicesWorld::Requested(std::string_view network, std::string_view format) const {
    std::vector<std::string> units;
    for (const Json& request : Events("request", network))
        if (request["format"] == format) units.push_back(request["unit"].AsString());
    return units;
}

std::vector<std::string> ServicesWorld::Shown() const {
    std::vector<std::string> units;
    for (const Json& event : AllEvents())
        if (event["name"] == "impression") units.push_back(event["params"]["unit"].AsString());
    return units;
}

// The first rise only starts the clock, so n rises give n - 1 gaps. Rises at 2.0 and 32.1 seconds
// give 30, as the fraction is cut off.
std::vector<int> ServicesWorld::GapsBetween(const std::function<size_t()>& count, float seconds) {
    std::vector<int> gaps;
    std::optional<double> lastRise;
    size_t before = count();
    for (const double end = world.time.now + seconds; world.time.now < end;) {
        world.Frame(0.1f);
        const size_t now = count();
        // Compares with the frame before, so several rises within one frame of 0.1 seconds count
        // as one. The count must not fall, since any change is taken for a rise.
        if (std::exchange(before, now) == now) continue;
        if (lastRise) gaps.push_back(static_cast<int>(world.time.now - *lastRise));
        lastRise = world.time.now;
    }
    return gaps;
}

std::vector<Json> ServicesWorld::AllEvents() const {
    std::vector<Json> events;
    std::istringstream lines(Read("events.jsonl"));
    for (std::string line; std::getline(lines, line);) events.push_back(Json::Parse(line, "events.jsonl"));
    return events;
}

}  // namespace brakvel
