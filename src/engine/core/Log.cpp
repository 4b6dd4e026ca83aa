#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

#include "engine/core/RotatingFile.h"

namespace brakvel::Log {
namespace {

constexpr size_t largestFile = 1 << 20;

struct Outputs {
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::mutex fileLock;
    std::optional<RotatingFile> file;
    Level consoleLevel = Level::info;
    std::vector<Recording*> recordings;

    Outputs() { console.set_pattern("%v"); }
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

/// The local time to the millisecond, as 2027-01-05 09:00:00.000.
std::string Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return Format("{}.{:03}", text.data(), milliseconds);
}

/// Where the full log goes: game.log becomes game.1.log.
std::filesystem::path OldFile(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + ".1" + path.extension().string());
}

/// False when the file could not take the line; it then takes no more.
bool WriteToFile(Outputs& outputs, std::string_view name, std::string_view line, std::string& failure) {
    const std::scoped_lock lock(outputs.fileLock);
    if (!outputs.file) return true;
    try {
        outputs.file->Append(Format("{} [{}] {}\n", Now(), name, line));
        return true;
    } catch (const FileError& error) {
        failure = error.what();
        return false;
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    static constexpr const char* names[] = {"info", "warning", "error", "fault"};
    const char* name = names[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    if (level >= outputs.consoleLevel) outputs.console.info("[{}] {}", name, line);
    std::string failure;
    const bool written = WriteToFile(outputs, name, line, failure);
    for (Recording* recording : outputs.recordings) recording->lines.push_back({level, std::string(line)});
    if (!written) Warning("The log file is no longer written: {}", failure);
}

void OpenFile(const std::string& path) {
    Outputs& outputs = TheOutputs();
    std::string failure;
    {
        const std::scoped_lock lock(outputs.fileLock);
        outputs.file.reset();
        if (path.empty()) return;
        try {
            // The log is opened before anything else is put in the data folder.
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
            outputs.file.emplace(path, OldFile(path), largestFile);
        } catch (const FileError& error) {
            failure = error.what();
        }
    }
    if (!failure.empty()) Warning("The log file cannot be written: {}", failure);
}

void SetConsoleLevel(Level level) { TheOutputs().consoleLevel = level; }

Recording::Recording() { TheOutputs().recordings.push_back(this); }

Recording::~Recording() { std::erase(TheOutputs().recordings, this); }

int Recording::Count(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

std::vector<std::string> Recording::LinesAt(Level level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines)
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace brakvel::Log
