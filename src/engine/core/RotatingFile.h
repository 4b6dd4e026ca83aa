#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/RegularFile.h"

namespace brakvel {

/// A file that takes text at its end and is capped in size: the text that would take it past its cap first makes it
/// the old file, in place of the one before, and then starts a new one. A text that does not reach the file, as on a
/// disk that is full for a moment, leaves the file as it was, and the next one opens the file anew and tries again.
class RotatingFile {
public:
    /// Opens or makes the file, and its folder. Throws a FileError.
    RotatingFile(std::filesystem::path path, std::filesystem::path oldPath, uintmax_t mostBytes);

    /// Why the text did not reach the file, when the one before it did: a failure that lasts is told once.
    std::optional<std::string> Append(std::string_view text);

private:
    void Write(std::string_view text);
    void Open(RegularFile::Mode mode, int tries);
    void Rotate();
    std::error_code MoveToOld() const;

    std::filesystem::path path, oldPath;
    uintmax_t mostBytes;
    std::optional<RegularFile> file;
    uintmax_t bytes = 0;
    bool failing = false;
};

}  // namespace brakvel
