#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace brakvel {

/// The save on disk, an SQLite table of keys and values. It keeps its folder locked against a second game.
class SaveFile {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, bool damaged) : runtime_error(message), damaged(damaged) {}
        bool damaged;  ///< the file is no save, as against one that cannot be reached just now
    };

    /// Throws when the folder cannot be made, or another game holds it.
    explicit SaveFile(std::filesystem::path folder);
    SaveFile(const SaveFile&) = delete;
    ~SaveFile();

    /// Empty when there is no save yet. Throws Error.
    Values ReadAll();
    /// Makes an empty save when there is none, so that a folder where none can be made shows at once. Throws Error.
    void Create();
    /// One transaction; a key that `values` lacks is deleted. A save deleted or moved away since the last write is made
    /// again and given all the values. Throws Error.
    void Write(const Values& values, const std::set<std::string>& keys);
    /// Gives the file a name that nothing else has, and returns it.
    std::filesystem::path MoveAside();

private:
    class Statement;

    /// Device and inode.
    using Identity = std::pair<uint64_t, uint64_t>;

    void LockFolder();
    /// The file at the save's path, if there is one; throws Error when something else is there.
    std::optional<Identity> PresentFile() const;
    /// The save's path with every link followed, in its folders and at the file, even to a file not yet there: SQLite
    /// keeps its journal, log and shared memory beside that file, named after it ("-journal", "-wal", "-shm").
    std::filesystem::path FollowedPath() const;
    void Open();
    /// When the save's path no longer leads to the file that is open (deleted, moved away, replaced).
    void CloseWhenMovedAway();
    /// For reading in a folder where the log and its lock cannot be made.
    void OpenUnwritable();
    void Close();
    Values ReadThrough(void (SaveFile::*open)());

    std::filesystem::path folder, path;
    int lockFile = -1;
    sqlite3* database = nullptr;
    std::optional<Identity> opened;  ///< of the file that `database` has open
    bool wholeWriteDue = false;  ///< the file or its table was made by this game, and has not yet been written whole
};

}  // namespace brakvel
