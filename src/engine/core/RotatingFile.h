#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/RegularFile.h"

namespace brakvel {

/// A file that takes text at its end and is capped in size: the text that would take it past its cap first makes it
/// the old file, in place of the one before, and then starts a new one.
class RotatingFile {
public:
    /// Opens or makes the file. Throws a FileError.
    RotatingFile(std::filesystem::path path, std::filesystem::path oldPath, uintmax_t mostBytes);

    /// Throws a FileError, after which nothing more is written.
    void Append(std::string_view text);

private:
    void Rotate();

    std::filesystem::path path, oldPath;
    uintmax_t mostBytes;
    std::optional<RegularFile> file;
    uintmax_t bytes = 0;
};

}  // namespace brakvel
