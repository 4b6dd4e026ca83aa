#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"

namespace CLI {
class App;
}

namespace brakvel {

/// The options of a program, and its way of failing: one clear line and a non-zero exit.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// --data-dir, --scene, --size and --services.
    void AddGameOptions(GameOptions& options);
    /// --data-dir, which refuses an empty folder.
    void AddDataFolder(std::string& folder, const std::string& help);
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Add(const std::string& name, uint64_t& value, const std::string& help);
    void Add(const std::string& name, double& value, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// Reads the arguments, then runs the program; returns the exit code.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> parser;
};

}  // namespace brakvel
