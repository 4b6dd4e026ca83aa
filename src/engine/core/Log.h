#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

/// The debug log: standard error, and a file once one is opened.
namespace brakvel::Log {

/// A `fault` is an exception that ended a component's call: a defect, where an `error` can be expected.
enum class Level { info, warning, error, fault };

void Write(Level level, std::string_view line);
/// Also logs to this file, capped in size; an empty path closes it.
void OpenFile(const std::string& path);
/// Lines below this level stay off standard error.
void SetConsoleLevel(Level level);

template <class... Arguments>
void Info(FormatText<Arguments...> text, Arguments&&... arguments) {
    Write(Level::info, Format(text, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(FormatText<Arguments...> text, Arguments&&... arguments) {
    Write(Level::warning, Format(text, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(FormatText<Arguments...> text, Arguments&&... arguments) {
    Write(Level::error, Format(text, std::forward<Arguments>(arguments)...));
}

/// Keeps the lines written during its life.
class Recording {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Recording();
    Recording(const Recording&) = delete;
    ~Recording();

    /// How many lines contain this text.
    int Count(std::string_view part) const;
    std::vector<std::string> LinesAt(Level level) const;

    std::vector<Line> lines;
};

}  // namespace brakvel::Log
