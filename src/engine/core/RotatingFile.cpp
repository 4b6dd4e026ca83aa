#include "engine/core/RotatingFile.h"

#include <utility>

#include "engine/core/Format.h"

namespace brakvel {

RotatingFile::RotatingFile(std::filesystem::path filePath, std::filesystem::path oldFilePath, uintmax_t mostBytes)
    : path(std::move(filePath)), oldPath(std::move(oldFilePath)), mostBytes(mostBytes) {
    file.emplace(path, RegularFile::Mode::append);
    bytes = file->Size();
}

void RotatingFile::Append(std::string_view text) {
    if (!file) return;
    try {
        if (bytes > 0 && bytes + text.size() > mostBytes) Rotate();
        file->Write(text);
        bytes += text.size();
    } catch (const FileError&) {
        file.reset();
        throw;
    }
}

void RotatingFile::Rotate() {
    file->Close();
    file.reset();
    // A rename puts the new old file in place of the one before, whatever that was.
    std::error_code failure;
    std::filesystem::rename(path, oldPath, failure);
    if (failure)
        throw FileError(Format("{} cannot become {}: {}", path.string(), oldPath.string(), failure.message()), nullptr);
    file.emplace(path, RegularFile::Mode::append);
    bytes = file->Size();
}

}  // namespace brakvel
