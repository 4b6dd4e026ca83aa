/*
 * Runs the game on a virtual clock and answers each command with JSON. `Run` looks up the
 * command's method by its first word, hands it the rest of the text and turns exceptions into
 * error answers. Game time passes through `Frame`, which moves the clock and the world by the same
 * fixed step, while `Step` measures how long that takes in real time. The window and renderer are
 * made when a command first draws.
 */
#include "drive/Driver.h"

#include <charconv>
#include <numeric>

#include "drive/CommandText.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"

namespace brakvel {
namespace {

/// Game seconds. A longer step is a mistake, and would hold its answer back for hours.
constexpr float longestStep = 3600;

LocalTime StartTime(const std::string& text) {
    const auto time = ParseTime(text);
    if (!time) throw std::invalid_argument(Format("--now: \"{}\" is not a time such as 2027-01-05T09:00", text));
    return *time;
}

// Succeeds if the number takes up the entire text, so "1.0" and "12abc" are not ints.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void Store(Preferences& preferences, std::string_view setting) {
    const size_t equals = setting.find('=');
    if (equals == setting.npos) throw std::invalid_argument(Format("--pref: \"{}\" is not KEY=VALUE", setting));
    const std::string_view key = setting.substr(0, equals), value = setting.substr(equals + 1);
    // The int is tried first, since "1" would also parse as a float. So "1" is stored as an int
    // and "1.0" as a float, while "abc", "nan" and "inf" stay strings.
    if (const auto whole = ParseWhole<int>(value)) return preferences.SetInt(key, *whole);
    if (const auto number = ParseWhole<float>(value); number && std::isfinite(*number))
        return preferences.SetFloat(key, *number);
    preferences.SetString(key, std::string(value));
}

// Needs at least one sample. For 60 frames the sorted list gives its index 30 as the median and
// index 59 as the 99th percentile; for 200 frames they are 100 and 198.
Json Timings(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const size_t count = milliseconds.size();
    return Json::Record({{"frames", static_cast<int>(count)},
                         {"total_ms", std::reduce(milliseconds.begin(), milliseconds.end())},
                         {"median_ms", milliseconds[count / 2]},
                         {"p99_ms", milliseconds[count * 99 / 100]},
                         {"max_ms", milliseconds.back()}});
}

}  // namespace

// The window is declared first, so it is built before the renderer and outlives it.
struct Driver::Display {
    explicit Display(World& world)
        : window("Brakvel Ride", world.screenSize, Window::Kind::offscreen), renderer(world) {}

    Window window;
    Renderer renderer;
};

// The driver and the game share one clock. Preferences must be stored before `Start`, so that what
// runs at the start already finds them.
Driver::Driver(const DriverOptions& options)
    : clock(std::make_shared<VirtualClock>(StartTime(options.now))), game(options.game, clock) {
    for (const std::string& setting : options.preferences) Store(GetWorld().Use<Preferences>(), setting);
    game.Start();
    Frame();  // the scene's start calls spawn the bike
}

// Defined here because the header only declares `Display`, and the `unique_ptr` needs the complete
// type to delete it.
Driver::~Driver() = default;

Json Driver::Run(std::string_view command) {
    static const std::map<std::string, Json (Driver::*)(CommandText&)> commands{
        {"step", &Driver::Step}, {"down", &Driver::Down},       {"up", &Driver::Up},       {"tap", &Driver::Tap},
        {"key", &Driver::Key},   {"pointer", &Driver::Pointer}, {"tilt", &Driver::Tilt},   {"away", &Driver::Away},
        {"back", &Driver::Back}, {"state", &Driver::State},     {"ui", &Driver::Ui},       {"get", &Driver::Get},
        {"find", &Driver::Find}, {"pref", &Driver::Pref},       {"place", &Driver::Place}, {"shot", &Driver::Shot},
    };
    try {
        CommandText text(command);
        if (text.IsEmpty()) throw std::invalid_argument("the line holds no command");
        const std::string name = text.Word();
        const auto found = commands.find(name);
        if (found == commands.end()) throw std::invalid_argument(Format("unknown command \"{}\"", name));
        // The command's own fields are laid over `ok`, so a method with nothing to report returns
        // an empty record.
        return Json::Record({{"ok", true}}).OverlaidWith((this->*found->second)(text));
    } catch (const std::exception& error) {
        return Json::Record({{"ok", false}, {"error", error.what()}});
    }
}

void Driver::Frame() {
    // The clock moves first, so the world's frame already reads the new time.
    clock->Advance(frameTime);
    GetWorld().Frame(frameTime);
}

Driver::Display& Driver::GetDisplay() {
    if (!display) display = std::make_unique<Display>(GetWorld());
    return *display;
}

Json Driver::Step(CommandText& text) {
    const float seconds = text.Number(0, longestStep);
    // Anything after the number must be exactly "draw"; this is checked before a display is made
    // or a frame run.
    const bool draws = !text.IsEmpty();
    if (draws && text.Rest() != "draw")
        throw std::invalid_argument("expected \"step SECONDS\" or \"step SECONDS draw\"");

    Renderer* renderer = draws ? &GetDisplay().renderer : nullptr;
    // Half a second is 30 frames. The minimum of 1 makes "step 0" a single frame, which callers
    // use to advance frame by frame.
    std::vector<double> milliseconds(std::max(1, RoundToInt(seconds / frameTime)));
    DrawStats peak{};
    for (double& taken : milliseconds) {
        const auto start = std::chrono::steady_clock::now();
        Frame();
        if (renderer) {
            const DrawStats stats = renderer->Draw();
            // Called before the clock is read, so the time it takes counts towards the frame.
            renderer->Finish();
            // Triangles and draw calls peak separately and may come from different frames.
            peak = {std::max(peak.triangles, stats.triangles), std::max(peak.drawCalls, stats.drawCalls)};
        }
        taken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const Json drawn = Json::Record({{"triangles", peak.triangles}, {"draw_calls", peak.drawCalls}});
    return Timings(std::move(milliseconds)).OverlaidWith(draws ? drawn : Json::Record());
}

// Draws the present state without running a frame, so a picture doesn't move the game on.
Json Driver::Shot(CommandText& text) {
    const std::string path = text.Rest();
    Renderer& renderer = GetDisplay().renderer;
    renderer.Draw();
    renderer.SavePng(path);
    return Json::Record();
}

}  // namespace brakvel
