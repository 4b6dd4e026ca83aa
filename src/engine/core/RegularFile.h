#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brakvel {

/// A file at a path that could not be opened, or that leads to something other than a regular file.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, const char* kind) : runtime_error(message), kind(kind) {}

    const char* kind;  ///< what is there in place of a file, such as "a named pipe"; null when the system refused
};

/// What a path leads to, links followed, when that is something other than a regular file: "a folder",
/// "a named pipe", "a socket", "a device". Null when it is a regular file or nothing is there.
const char* NoFileKind(const std::filesystem::path& path);
/// Throws a FileError when the path leads to something other than a regular file. Nothing there is no fault.
void RefuseWhatIsNoFile(const std::filesystem::path& path);

/// A file at a path that a person can name or place, opened only when that path leads to a regular file, links
/// followed. A named pipe would hold the game until something wrote into it or read from it, and a device such as
/// /dev/zero would be read until the memory ran out; both are refused without waiting.
class RegularFile {
public:
    enum class Mode {
        read,
        write,   ///< made, or emptied
        append,  ///< made, or written at its end
    };

    /// Throws a FileError.
    RegularFile(std::filesystem::path path, Mode mode);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    /// The rest of the file. Throws a FileError.
    std::string ReadAll();
    /// Throws a FileError.
    void Write(std::string_view bytes);
    /// Bytes in the file.
    uintmax_t Size() const;
    /// Cuts the file to this size. Throws a FileError.
    void CutTo(uintmax_t size);
    /// Throws a FileError when what was written may not have reached the file.
    void Close();

private:
    [[noreturn]] void Fail(std::string_view doing) const;

    std::filesystem::path path;
    int descriptor = -1;
};

/// The whole of a regular file. Throws a FileError.
std::string ReadRegularFile(const std::filesystem::path& path);

}  // namespace brakvel
