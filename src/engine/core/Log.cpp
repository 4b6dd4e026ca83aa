#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/core/RotatingFile.h"

namespace brakvel::Log {
namespace {

constexpr size_t largestFile = 1 << 20;

/// Why the log file last refused a line on this thread, until the line is written elsewhere and this is told.
thread_local std::string fileFailure;

/// Where the full log goes: game.log becomes game.1.log.
std::filesystem::path OldFile(const std::filesystem::path& path) {
    return path.parent_path() / (path.stem().string() + ".1" + path.extension().string());
}

/// The logging library's sink, with its lock and its formatter, over a file of the game's own, opened only as a
/// regular file. A failure reaches the logger's error handler once, however long it lasts.
class FileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit FileSink(const std::filesystem::path& path) : file(path, OldFile(path), largestFile) {}

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (auto failure = file.Append({line.data(), line.size()})) throw spdlog::spdlog_ex(*failure);
    }
    void flush_() override {}  // each line is written through as it comes

    RotatingFile file;
};

struct Outputs {
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::mutex fileLock;  ///< over which file is open, not over its lines
    std::shared_ptr<spdlog::logger> file;
    Level consoleLevel = Level::info;
    std::vector<Recording*> recordings;

    Outputs() { console.set_pattern("%v"); }

    std::shared_ptr<spdlog::logger> File() {
        const std::scoped_lock lock(fileLock);
        return file;
    }
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

void WriteLine(Level level, std::string_view line, bool intoFile) {
    static constexpr const char* names[] = {"info", "warning", "error", "fault"};
    const char* name = names[static_cast<int>(level)];
    Outputs& outputs = TheOutputs();
    if (level >= outputs.consoleLevel) outputs.console.info("[{}] {}", name, line);
    if (const auto file = intoFile ? outputs.File() : nullptr) file->info("[{}] {}", name, line);
    for (Recording* recording : outputs.recordings) recording->lines.push_back({level, std::string(line)});
    // Told after the line, and not into the file, where it would take the little room that is left.
    if (!fileFailure.empty())
        WriteLine(Level::warning, Format("The log file is no longer written: {}", std::exchange(fileFailure, {})),
                  false);
}

}  // namespace

void Write(Level level, std::string_view line) { WriteLine(level, line, true); }

void OpenFile(const std::string& path) {
    Outputs& outputs = TheOutputs();
    std::shared_ptr<spdlog::logger> file;
    std::string failure;
    if (!path.empty()) {
        try {
            // The log is opened before anything else is put in the data folder, so it makes the folder.
            file = std::make_shared<spdlog::logger>("file", std::make_shared<FileSink>(path));
            file->set_pattern("%Y-%m-%d %T.%e %v");
            file->set_error_handler([](const std::string& what) { fileFailure = what; });
        } catch (const FileError& error) {
            failure = error.what();
        }
    }
    {
        const std::scoped_lock lock(outputs.fileLock);
        outputs.file = std::move(file);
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
