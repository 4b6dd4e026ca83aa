#include <chrono>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"

namespace brakvel {
namespace {

/// Measures each frame, and holds it back when it would come sooner than the cap allows.
class FramePacer {
public:
    /// The real seconds since the last frame.
    float BeginFrame(int frameRateCap) {
        if (frameRateCap > 0) {
            // Due times run on from one another, so that oversleeping does not lower the rate.
            const auto period = std::chrono::nanoseconds(1'000'000'000 / frameRateCap);
            due = std::max(due + period, Timer::now() - period);
            std::this_thread::sleep_until(due);
        }
        const Timer::time_point now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;
    Timer::time_point lastFrame = Timer::now(), due = lastFrame;
};

/// The player is told in a window, as well as on standard error, when the save cannot be opened, for only a player
/// who has read why can mend it.
std::unique_ptr<Game> Launch(const GameOptions& options) {
    try {
        return std::make_unique<Game>(options, std::make_shared<SystemClock>());
    } catch (const Preferences::Unavailable& error) {
        ShowAlert("Brakvel Ride", Format("Brakvel Ride cannot start: {}.", error.what()));
        throw;
    }
}

int Play(GameOptions options) {
    options.seed = std::random_device()();
    const std::unique_ptr<Game> game = Launch(options);
    World& world = game->GetWorld();
    Window window("Brakvel Ride", options.size, Window::Kind::onScreen);
    if (const auto speakers = AudioDevice::OpenSpeakers()) world.Provide(speakers);
    game->Start();

    Renderer renderer(world);
    for (FramePacer pacer; window.PumpEvents(world);) {
        world.Frame(pacer.BeginFrame(world.time.frameRateCap));
        renderer.Draw();
        window.Present();
    }
    return 0;
}

}  // namespace
}  // namespace brakvel

int main(int argc, char** argv) {
    brakvel::GameOptions options;
    brakvel::CommandLine commandLine("Brakvel Ride: hold wheelies, outrun the police, fill your garage.");
    commandLine.AddGameOptions(options);
    return commandLine.Run(argc, argv, [&] { return brakvel::Play(options); });
}
