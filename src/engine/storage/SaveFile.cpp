#include "engine/storage/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/RegularFile.h"

namespace brakvel {
namespace {

int Checked(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // A plain error from our fixed statements means that the table is not ours.
    throw SaveFile::Error(sqlite3_errmsg(database),
                          result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
}

/// SQLite gives up on a path after following as many links.
constexpr int linksFollowed = 100;

/// Adds the elements to a path whose links are all followed, as SQLite's unix layer does: a link is followed even when
/// what it leads to is not there yet, and ".." goes up from where the links before it led.
void Follow(std::filesystem::path& followed, const std::filesystem::path& elements, int& links) {
    for (const std::filesystem::path& element : elements.relative_path()) {
        if (element.empty() || element == ".") continue;
        if (element == "..") {
            followed = followed.parent_path();
            continue;
        }
        followed /= element;
        std::error_code failure;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(followed, failure)) || ++links > linksFollowed)
            continue;
        const std::filesystem::path target = std::filesystem::read_symlink(followed, failure);
        if (failure) continue;
        followed = target.is_absolute() ? followed.root_path() : followed.parent_path();
        Follow(followed, target, links);
    }
}

}  // namespace

class SaveFile::Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Checked(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    /// True when it has come to a row.
    bool Step() { return Checked(database, sqlite3_step(statement)) == SQLITE_ROW; }

    Statement& Bind(const Preferences::Value& value) {
        ++bound;
        if (const auto* text = std::get_if<std::string>(&value))
            Checked(database,
                    sqlite3_bind_text64(statement, bound, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        else if (const auto* whole = std::get_if<int64_t>(&value))
            Checked(database, sqlite3_bind_int64(statement, bound, *whole));
        else
            Checked(database, sqlite3_bind_double(statement, bound, std::get<float>(value)));
        return *this;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    Preferences::Value Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

SaveFile::SaveFile(std::filesystem::path dataFolder) : folder(std::move(dataFolder)), path(folder / "save.db") {
    LockFolder();
}

SaveFile::~SaveFile() {
    Close();
    if (lockFile >= 0) close(lockFile);
}

void SaveFile::LockFolder() {
    if (lockFile >= 0) return;
    if (std::error_code failure; !std::filesystem::create_directories(folder, failure) && failure)
        throw Error(Format("the data folder {} cannot be made: {}", folder.string(), failure.message()), false);
    lockFile = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFile < 0 || flock(lockFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(lockFile, -1));
    throw Error(Format("another game is already using the data folder {}", folder.string()), false);
}

std::optional<SaveFile::Identity> SaveFile::PresentFile() const {
    // SQLite would wait for ever on a named pipe, at the save or at a file that it keeps beside it, and lose every
    // write into a device.
    try {
        RefuseWhatIsNoFile(path);
        const std::string followed = FollowedPath().string();
        for (const char* companion : {"-journal", "-wal", "-shm"}) RefuseWhatIsNoFile(followed + companion);
    } catch (const FileError& error) {
        throw Error(error.what(), false);
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

std::filesystem::path SaveFile::FollowedPath() const {
    std::error_code failure;
    const std::filesystem::path whole = std::filesystem::absolute(path, failure);
    if (failure) return path;  // SQLite cannot open it either
    std::filesystem::path followed = whole.root_path();
    int links = 0;
    Follow(followed, whole, links);
    // Spelled as it was given while that leads to the same place, so that what is told names it as the player did.
    if (followed.filename() == path.filename() && std::filesystem::equivalent(followed.parent_path(), folder, failure))
        return path;
    return followed;
}

void SaveFile::Open() {
    if (database) return;
    LockFolder();
    PresentFile();
    const int result = sqlite3_open(path.c_str(), &database);
    Checked(database, result);
    // With a write-ahead log a commit survives the death of the process without waiting for the disk.
    Statement(database, "PRAGMA synchronous = NORMAL").Step();
    if (sqlite3_db_readonly(database, "main") != 1) Statement(database, "PRAGMA journal_mode = WAL").Step();
    opened = PresentFile();
    // Making the table commits on its own, so it is owed the whole save until a write of all of it succeeds.
    if (!Statement(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'").Step())
        wholeWriteDue = true;
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)").Step();
}

void SaveFile::CloseWhenMovedAway() {
    if (!database) return;
    std::optional<Identity> present;
    try {
        present = PresentFile();
    } catch (const Error&) {
        // Opening it again refuses it, and says why.
    }
    if (present == opened) return;
    // The file that is open is no longer the save: a new one is made and given all of it.
    Close();
    wholeWriteDue = true;
}

void SaveFile::OpenUnwritable() {
    PresentFile();
    std::string address = "file:";
    for (const char letter : path.string()) address += Format("%{:02x}", static_cast<unsigned char>(letter));
    const int result =
        sqlite3_open_v2((address + "?immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Checked(database, result);
}

void SaveFile::Close() { sqlite3_close(std::exchange(database, nullptr)); }

SaveFile::Values SaveFile::ReadAll() {
    std::error_code ignored;
    if (!PresentFile()) return {};
    try {
        return ReadThrough(&SaveFile::Open);
    } catch (const Error& error) {
        // Without a log beside it the file alone is the whole save.
        if (error.damaged || std::filesystem::exists(FollowedPath().string() + "-wal", ignored)) throw;
        Values values = ReadThrough(&SaveFile::OpenUnwritable);
        Close();
        return values;
    }
}

void SaveFile::Create() {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return;
    try {
        Open();
    } catch (const Error& error) {
        Close();
        throw Error(error.what(), false);  // there was nothing that could be damaged
    }
}

SaveFile::Values SaveFile::ReadThrough(void (SaveFile::*open)()) {
    try {
        (this->*open)();
        if (Statement check(database, "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok")
            throw Error(check.Text(0), true);
        Values values;
        for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();)
            values[rows.Text(0)] = rows.Value(1);
        return values;
    } catch (const Error&) {
        // Closing must not write the log into a file that is to be kept as it was found.
        if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        throw;
    }
}

void SaveFile::Write(const Values& values, const std::set<std::string>& keys) {
    try {
        CloseWhenMovedAway();
        Open();
        Statement(database, "BEGIN IMMEDIATE").Step();
        // A table made anew, since the one that was read went missing, gets the whole save and not only its changes.
        if (wholeWriteDue)
            for (const auto& [key, value] : values)
                Statement(database, "REPLACE INTO preferences VALUES (?, ?)").Bind(key).Bind(value).Step();
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end())
                Statement(database, "REPLACE INTO preferences VALUES (?, ?)").Bind(key).Bind(entry->second).Step();
            else
                Statement(database, "DELETE FROM preferences WHERE key = ?").Bind(key).Step();
        }
        Statement(database, "COMMIT").Step();
        wholeWriteDue = false;
    } catch (const Error&) {
        Close();  // rolls back
        throw;
    }
}

std::filesystem::path SaveFile::MoveAside() {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = folder / Format("save.damaged-{}.db", number);
    for (const char* companion : {"-wal", "-shm", ""})
        if (std::filesystem::exists(path.string() + companion))
            std::filesystem::rename(path.string() + companion, aside.string() + companion);
    return aside;
}

}  // namespace brakvel
