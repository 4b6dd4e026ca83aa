#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace brakvel::Log {
namespace {

constexpr size_t largestFile = 1 << 20;

struct Outputs {
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::unique_ptr<spdlog::logger> file;
    Level consoleLevel = Level::info;
    std::vector<Recording*> recordings;

    Outputs() { console.set_pattern("%v"); }
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

}  // namespace

void Write(Level level, std::string_view line) {
    static constexpr const char* names[] = {"info", "warning", "error", "fault"};
    const char* name = names[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    if (level >= outputs.consoleLevel) outputs.console.info("[{}] {}", name, line);
    if (outputs.file) outputs.file->info("[{}] {}", name, line);
    for (Recording* recording : outputs.recordings) recording->lines.push_back({level, std::string(line)});
}

void OpenFile(const std::string& path) {
    auto& file = TheOutputs().file;
    file.reset();
    if (path.empty()) return;
    try {
        file = std::make_unique<spdlog::logger>(
            "file", std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, largestFile, 1));
        file->set_pattern("%Y-%m-%d %T.%e %v");
        file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("The log file cannot be written: {}", error.what());
    }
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
