/*
 * Binds options to command-line flags, then plays one random session in the callback and prints
 * tab-separated press counts, which a throw from Play skips.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/TemporaryFolder.h"

int main(int argc, char** argv) {
    using namespace brakvel;
    DriverOptions options;
    double minutes = 10;
    CommandLine commandLine("Plays Brakvel Ride at random, on a new save, and stops at the first thing that is wrong.");
    commandLine.AddGameOptions(options.game);
    commandLine.Add("--seed", options.game.seed, "The same seed plays the same game");
    commandLine.Add("--minutes", minutes, "How long to play, on the game's clock");
    commandLine.Add("--pref", options.preferences, "KEY=VALUE to store before the start");
    return commandLine.Run(argc, argv, [&] {
        Log::SetConsoleLevel(Log::Level::fault);
        // Declared before the driver, so it is destroyed after it and the save folder outlasts the
        // game.
        const TemporaryFolder folder;
        if (options.game.dataFolder.empty()) options.game.dataFolder = folder.Path();
        Driver driver(options);
        // The game's seed also seeds the monkey's own choices.
        Monkey monkey(driver, options.game.seed);
        // Play takes seconds: the default 10 minutes become 600.
        monkey.Play(minutes * 60);
        for (const auto& [control, count] : monkey.Presses()) std::cout << count << '\t' << control << '\n';
        return 0;
    });
}
