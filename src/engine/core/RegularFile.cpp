/*
 * Opens a path only when it leads to a regular file, then reads or writes it through a descriptor.
 * The constructor does the checking, and the other methods work on the descriptor it leaves open.
 * A descriptor of -1 means closed, which lets the destructor follow Close without closing twice. A
 * failed open, read or write becomes a FileError through Fail, while something of the wrong kind
 * goes through RefuseKind, which also fills in the error's kind.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Format.h"

namespace brakvel {
namespace {

const char* KindOf(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFREG: return nullptr;
        case S_IFDIR: return "a folder";
        case S_IFIFO: return "a named pipe";
        case S_IFSOCK: return "a socket";
        case S_IFCHR:
        case S_IFBLK: return "a device";
        default: return "of an unknown kind";
    }
}

[[noreturn]] void RefuseKind(const std::filesystem::path& path, const char* kind) {
    throw FileError(Format("{} is {}, not a file", path.string(), kind), kind);
}

int FlagsFor(RegularFile::Mode mode) {
    // Not waiting: opening a named pipe would wait for its other end.
    constexpr int always = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode) {
        case RegularFile::Mode::read: return always | O_RDONLY;
        case RegularFile::Mode::write: return always | O_WRONLY | O_CREAT | O_TRUNC;
        case RegularFile::Mode::append: return always | O_WRONLY | O_CREAT | O_APPEND;
    }
    return always | O_RDONLY;
}

}  // namespace

const char* NoFileKind(const std::filesystem::path& path) {
    struct stat status {};
    // A failing stat gives null too, so a missing or unreachable path passes here and the later
    // open reports why.
    return stat(path.c_str(), &status) == 0 ? KindOf(status.st_mode) : nullptr;
}

void RefuseWhatIsNoFile(const std::filesystem::path& path) {
    if (const char* kind = NoFileKind(path)) RefuseKind(path, kind);
}

RegularFile::RegularFile(std::filesystem::path filePath, Mode mode) : path(std::move(filePath)) {
    const char* doing = mode == Mode::read ? "read" : "written";
    // Looked at before opening, since opening a device may already do something, and again once open, in case
    // something else was put at the path in between.
    RefuseWhatIsNoFile(path);
    descriptor = open(path.c_str(), FlagsFor(mode), 0666);
    if (descriptor < 0) Fail(doing);
    try {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) Fail(doing);
        if (const char* kind = KindOf(status.st_mode)) RefuseKind(path, kind);
        // Only the opening must not wait; later reads and writes use the descriptor in blocking
        // mode.
        if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) Fail(doing);
    } catch (const FileError&) {
        // The destructor does not run for an object whose constructor throws, so the descriptor
        // has to be closed here.
        close(std::exchange(descriptor, -1));
        throw;
    }
}

RegularFile::~RegularFile() {
    if (descriptor >= 0) close(descriptor);
}

std::string RegularFile::ReadAll() {
    std::string text;
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0) return text;
        if (count > 0)
            text.append(block.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read");
    }
}

void RegularFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers
        // the last 6.
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("written");
    }
}

uintmax_t RegularFile::Size() const {
    struct stat status {};
    // A failure reads as an empty file, which RotatingFile takes as nothing to move.
    return fstat(descriptor, &status) == 0 ? static_cast<uintmax_t>(status.st_size) : 0;
}

void RegularFile::CutTo(uintmax_t size) {
    // The write position stays where it was, so it is append mode that makes the next write land
    // at the new end.
    if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) Fail("written");
}

void RegularFile::Close() {
    if (descriptor >= 0 && close(std::exchange(descriptor, -1)) != 0) Fail("written");
}

void RegularFile::Fail(std::string_view doing) const {
    // This reads errno, so Fail has to come straight after the call that failed.
    throw FileError(Format("{} cannot be {}: {}", path.string(), doing, std::strerror(errno)), nullptr);
}

std::string ReadRegularFile(const std::filesystem::path& path) {
    return RegularFile(path, RegularFile::Mode::read).ReadAll();
}

}  // namespace brakvel
