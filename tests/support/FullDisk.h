#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace brakvel {

/// While it lives, a disk with room for a small write in each file of this process, such as a new table or a few lines,
/// and not for a large one: a write past the room fails as on a full disk.
class FullDisk {
public:
    FullDisk() : ignoredSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignoredSignal);
    }

    static constexpr size_t room = 64 * 1024;  ///< bytes in each file; SQLite's shared memory takes 32 KiB

private:
    rlimit before{};
    void (*ignoredSignal)(int);
};

}  // namespace brakvel
