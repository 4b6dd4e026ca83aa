#include "engine/core/RotatingFile.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

// Opening and moving the file are tried again after a moment, since something else may hold it just then.
constexpr int openTries = 5;
constexpr auto openPause = std::chrono::milliseconds(10), movePause = std::chrono::milliseconds(100);

}  // namespace

RotatingFile::RotatingFile(std::filesystem::path filePath, std::filesystem::path oldFilePath, uintmax_t mostBytes)
    : path(std::move(filePath)), oldPath(std::move(oldFilePath)), mostBytes(mostBytes) {
    Open(RegularFile::Mode::append, openTries);
}

std::optional<std::string> RotatingFile::Append(std::string_view text) {
    try {
        // After a failure each text is itself the next try, so it opens the file only once.
        if (!file) Open(RegularFile::Mode::append, 1);
        // The file's own size is asked only then: a full disk can leave it empty, and an empty file is not moved.
        if (bytes + text.size() > mostBytes && file->Size() > 0) Rotate();
        Write(text);
        failing = false;
        return std::nullopt;
    } catch (const FileError& error) {
        file.reset();
        if (std::exchange(failing, true)) return std::nullopt;
        return error.what();
    }
}

void RotatingFile::Write(std::string_view text) {
    try {
        file->Write(text);
        bytes += text.size();
    } catch (const FileError&) {
        // A text cut off by a full disk would run into the next one, which comes on the same line.
        try {
            file->CutTo(bytes);
        } catch (const FileError&) {
            // The failure told is the write's.
        }
        throw;
    }
}

void RotatingFile::Open(RegularFile::Mode mode, int tries) {
    for (int tried = 1;; ++tried) {
        try {
            // The folder too, which may have been taken away since.
            std::error_code ignored;
            std::filesystem::create_directories(path.parent_path(), ignored);
            file.emplace(path, mode);
            bytes = file->Size();
            return;
        } catch (const FileError& error) {
            // What is no file stays so.
            if (error.kind || tried >= tries) throw;
        }
        std::this_thread::sleep_for(openPause);
    }
}

void RotatingFile::Rotate() {
    file->Close();
    file.reset();
    std::error_code failure = MoveToOld();
    if (failure) {
        std::this_thread::sleep_for(movePause);
        failure = MoveToOld();
    }
    // Begun anew even when the old file could not be moved, or it would grow past its cap.
    Open(RegularFile::Mode::write, openTries);
    if (failure)
        throw FileError(Format("{} cannot become {}: {}", path.string(), oldPath.string(), failure.message()), nullptr);
}

std::error_code RotatingFile::MoveToOld() const {
    std::error_code failure;
    // A file taken away while it was open leaves nothing to move, and the new one is begun all the same.
    if (!std::filesystem::exists(path, failure)) return failure;
    // A rename puts the new old file in place of the one before, whatever that was.
    std::filesystem::rename(path, oldPath, failure);
    return failure;
}

}  // namespace brakvel
