/*
 * Reads commands from standard input until it ends and prints one answer for each, all to a single
 * driver, so the game's state carries over between lines.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Driver.h"

int main(int argc, char** argv) {
    using namespace brakvel;
    DriverOptions options;
    CommandLine commandLine("Plays Brakvel Ride on a virtual clock: a command a line in, a line of JSON out.");
    commandLine.AddGameOptions(options.game);
    commandLine.Add("--seed", options.game.seed, "The seed of the random source");
    commandLine.Add("--now", options.now, "The local clock at the start, such as 2027-01-05T09:00");
    commandLine.Add("--pref", options.preferences, "KEY=VALUE to store before the start; 1 is an int, 1.0 a float");
    return commandLine.Run(argc, argv, [&] {
        Driver driver(options);
        // `endl` flushes, so a program that waits for each answer before sending its next command
        // isn't left hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line).Dump() << std::endl;
        return 0;
    });
}
