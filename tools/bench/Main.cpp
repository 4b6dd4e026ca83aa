/*
 * Measures speed and memory and prints the figures beside their targets, without judging them.
 * Each section is a function that main runs by name, and nearly all measurements go through Apart,
 * which forks a child for each and waits for it, so they run one after another.
 * OnEveryMapAndInTheChase builds the rides that simulation and drawing share. A measurement that
 * throws stops the whole run.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Ride.h"
#include "app/CommandLine.h"
#include "author/TextFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "game/hud/UiManager.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {
namespace {

const std::vector<std::string> maps{"Free 1", "Free 2", "City", "Dirt", "Free"};

template <class... Arguments>
void Print(FormatText<Arguments...> text, Arguments&&... arguments) {
    // std::endl empties the buffer, so a child forked later does not inherit unprinted lines and
    // print them again.
    std::cout << Format(text, std::forward<Arguments>(arguments)...) << std::endl;
}

template <class Work>
double MillisecondsOf(Work work) {
    // The steady clock does not jump when the system's time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A line of the kernel's account of this process: "VmHWM:" is its peak memory, "VmRSS:" its present.
double Megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != key) continue;
    double kilobytes = 0;
    // The kernel gives kilobytes, so 81920 is returned as 80. When the key is not found the result
    // is 0.
    status >> kilobytes;
    return kilobytes / 1024;
}

/// In a process of its own, so that its memory and its caches are not those of the measurements before it.
void Apart(const std::function<void()>& measure) {
    if (fork() == 0) {
        try {
            measure();
        } catch (const std::exception& error) {
            // An exception cannot pass from the child to the parent, so it is printed here and
            // only the exit status crosses over.
            std::cerr << error.what() << '\n';
            _exit(1);
        }
        // _exit leaves at once, without the exit handlers and static destructors that belong to
        // the parent's copy of the program.
        _exit(0);
    }
    int status = 0;
    // The status is non-zero both for a failed exit and for a child killed by a signal.
    if (wait(&status) < 0 || status != 0) throw std::runtime_error("a measurement failed");
}

void OnEveryMapAndInTheChase(const std::function<void(const std::string& name, Ride&)>& measure) {
    const auto on = [&](const std::string& scene, bool chased) {
        // The ride is built inside the child, so the peak memory read there includes loading the
        // scene.
        Apart([&] {
            Ride ride(scene, 5);
            if (chased) ride.ProvokePolice();
            measure(chased ? "chase" : scene, ride);
        });
    };
    for (const std::string& scene : maps) on(scene, false);
    // A sixth measurement, on a map already ridden without the police, so that the two lines can
    // be compared.
    on("Free 2", true);
}

void Simulation() {
    Print("Not drawing, five bots (targets: at least 60x real time, at most 80 MB)");
    OnEveryMapAndInTheChase([](const std::string& name, Ride& ride) {
        const FrameTimes times = ride.Play(180);
        // The frame time is in seconds and the mean in milliseconds, hence the 1000. If a frame
        // stood for 1/60 s and took 0.25 ms, this would print 67x.
        Print("  {:8}{:6.0f}x {:6.0f} MB", name, 1000 * Driver::frameTime / times.Mean(), Megabytes("VmHWM:"));
    });
}

void Drawing() {
    Print("Drawing a lap at 1280x720, five bots (targets: median 16.7 ms, 99th percentile 33 ms, 250 MB)");
    OnEveryMapAndInTheChase([](const std::string& name, Ride& ride) {
        // A fifth more than the lap takes at the ride's speed: a length of 1000 at a speed of 20
        // takes 50, and Play gets 60.
        const FrameTimes times = ride.Play(1.2f * ride.LapLength() / Ride::speed, 15);
        Print("  {:8}{:6.1f} ms {:6.1f} ms {:6.0f} MB   at most {} triangles, {} draw calls", name, times.Quantile(0.5),
              times.Quantile(0.99), Megabytes("VmHWM:"), times.triangles, times.drawCalls);
    });
}

void Bots() {
    Print("The cost of a frame by the number of bots (target: it grows no faster than they do)");
    // From 5 to 20 bots the time may grow up to fourfold, and from 5 to 50 tenfold, to meet the
    // target.
    for (const int bots : {5, 20, 50})
        Apart([&] { Print("  {:<8}{:6.3f} ms", bots, Ride("Free 1", bots).Play(60).Mean()); });
}

void Loading() {
    Print("Loading (targets: 500 ms from process start to the first picture, 1000 ms for a scene)");
    const TemporaryFolder folder;
    // The link leads to this program's own file, so brakvel-drive is looked for in the same
    // folder, whatever the working directory is.
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakvel-drive");
    // The driver gets a single command on its input and ends after it, so the time covers the
    // shell, the start, one picture and the exit.
    const std::string launch =
        Format("echo step 0 draw | '{}' --data-dir '{}' >/dev/null 2>&1", driver.string(), folder.Path());
    Print("  {:8}{:6.0f} ms", "start", MillisecondsOf([&] {
              if (std::system(launch.c_str()) != 0) throw std::runtime_error("brakvel-drive did not run");
          }));

    std::vector<std::string> scenes = maps;
    scenes.emplace_back("Gara");
    for (const std::string& scene : scenes) {
        Apart([&] {
            // Starts in the "Loading" scene, so that the scene to be measured is opened inside the
            // timed part and not while the driver is built.
            Driver game(VeteranIn("Loading", folder));
            const double load = MillisecondsOf([&] {
                game.GetWorld().scenes.Open(scene);
                // The first frame counts as part of the load, so work that opening leaves to it is
                // not missed.
                game.Frame();
            });
            Print("  {:8}{:6.0f} ms, then no frame over {:.0f} ms", scene, load,
                  game.Run("step 30")["max_ms"].AsDouble());
        });
    }

    // What is streamed in arrives during these seconds, and must not stall the picture.
    Print("The first seconds of each map, drawn (target: no frame over 33 ms)");
    for (const std::string& scene : maps) {
        Apart([&] {
            Driver game(VeteranIn(scene, folder));
            game.Run("step 0 draw");  // compiles the shaders
            // Only this second run gives figures; the one before it has taken the cost of the
            // shaders.
            const Json drawn = game.Run("step 2.5 draw");
            Print("  {:8}{:6.1f} ms median, {:.1f} ms at worst", scene, drawn["median_ms"].AsDouble(),
                  drawn["max_ms"].AsDouble());
        });
    }
}

void Memory() {
    Print("Memory over time (target: flat)");
    // `count` must be at least 5, as count / 5 is a divisor below. A multiple of 5 gives exactly
    // five readings: 200 resets are read at every 40th, 50 scene changes at every 10th.
    const auto repeat = [](const char* what, int count, const std::function<void(Driver&, int)>& change) {
        Apart([&] {
            const TemporaryFolder folder;
            Driver game(VeteranIn("Free 1", folder));
            std::string readings;
            for (int done = 1; done <= count; ++done) {
                game.Run("step 2");
                change(game, done);
                if (done % (count / 5) == 0) readings += Format(" {:5.1f}", Megabytes("VmRSS:"));
            }
            Print("  over {} {}:{} MB", count, what, readings);
        });
    };
    repeat("resets", 200, [](Driver&, int) { UiManager::instance->ResetBtn(); });
    repeat("scene changes", 50, [](Driver& game, int done) {
        // Odd changes open "Gara" and even ones the next map: 2 opens maps[1], 4 opens maps[2], 10
        // opens maps[0]. Readings come at multiples of 10, and with five maps each of those falls
        // on maps[0], so they compare the same scene. Another number of maps would upset this.
        game.GetWorld().scenes.Open(done % 2 ? "Gara" : maps[done / 2 % maps.size()]);
    });
}

/// A remote record of many keys, and the texts' spreadsheet import, which both read one entry at a time.
void Parsing() {
    Print("Parsing (targets: a 1 MB record in well under 1000 ms, a sheet of 100,000 rows in seconds)");
    Apart([] {
        constexpr int keys = 80'000;
        std::string record = "{";
        // Keys run from k00000 to k79999, all different and of the same width. With their values
        // of one or two digits they add up to about 0.95 MB.
        for (int key = 0; key < keys; ++key) record += Format("{}\"k{:05}\":{}", key ? "," : "", key, key % 100);
        record += "}";
        Print("  record  {:6.0f} ms for {:.1f} MB of {} keys", MillisecondsOf([&] { Json::Parse(record, "record"); }),
              static_cast<double>(record.size()) / 1e6, keys);
    });
    Apart([] {
        constexpr int rows = 100'000;
        std::string sheet = "id,en,es,pt\n";
        // Six digits keep each id unique and of equal length, and the accented letter puts text
        // beyond ASCII in every row.
        for (int row = 0; row < rows; ++row)
            sheet += Format("text_{0:06},Text {0},Texto {0},Texto {0} em portugu\u00eas\n", row);
        const TemporaryFolder folder;
        World world({ShippedContentFolder(), folder.Path()});
        world.Instantiate("templates/localization");
        LocalizationManager& manager = *LocalizationManager::Instance;
        const double read = MillisecondsOf([&] {
            // A refused sheet would give a meaningless time, so it ends the measurement instead.
            if (!manager.ParseCSV(sheet)) throw std::runtime_error("the sheet was refused");
        });
        // Read before the clock starts, so that the second figure is for composing alone. None of
        // the sheet's rows is written to disk.
        const Json present = Json::ParseFile(world.resources.Folder() + "/text/localization.json");
        const double written = MillisecondsOf([&] { ComposeTextFile(*manager.data, present); });
        Print("  sheet   {:6.0f} ms for {} rows: {:.0f} ms to read them, {:.0f} ms to lay out the text file",
              read + written, rows, read, written);
    });
}

}  // namespace
}  // namespace brakvel

int main(int argc, char** argv) {
    using namespace brakvel;
    const std::pair<std::string, void (*)()> sections[] = {
        {"simulation", Simulation}, {"drawing", Drawing}, {"bots", Bots},
        {"loading", Loading},       {"memory", Memory},   {"parsing", Parsing}};
    std::vector<std::string> wanted;
    CommandLine commandLine("Measures Brakvel Ride's speed and memory. Run it on an idle machine.");
    commandLine.Add("sections", wanted,
                    "Any of simulation, drawing, bots, loading, memory and parsing; all by default");
    return commandLine.Run(argc, argv, [&] {
        // Keeps ordinary log lines from mixing with the printed figures.
        Log::SetConsoleLevel(Log::Level::fault);
        // All names are checked before anything is measured, so a misspelt one does not come to
        // light only after a long run.
        for (const std::string& name : wanted)
            if (std::ranges::none_of(sections, [&](const auto& section) { return section.first == name; }))
                throw std::invalid_argument("unknown section " + name);
        // Sections run in the order of the table, not of the command line, and one that is named
        // twice runs once.
        for (const auto& [name, measure] : sections)
            if (wanted.empty() || std::ranges::count(wanted, name) > 0) measure();
        return 0;
    });
}
