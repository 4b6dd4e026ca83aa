/*
 * Checks that preferences survive what can happen to the save.db they are kept in: kills, damage,
 * locked folders, failed writes and a file that vanishes in play. A Launch stands for one run of
 * the game, and frames write what has changed. A second Launch, or Stored with the sqlite3
 * program, shows what reached the disk. Tests of a kill fork a child that ends itself with
 * SIGKILL. Tests of permissions give up root for a while and have to take it back before they
 * restore the folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "drive/TemporaryFolder.h"
#include "engine/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Process.h"
#include "support/SaveBlocker.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// Runs SQL on the save beside the game, as another program would; returns what it prints.
std::string Stored(const TemporaryFolder& folder, const std::string& keyOrSql) {
    // A space tells SQL from a key: "kept" becomes a query for that key's value, while a key with
    // a space in it needs its SQL written out.
    const std::string sql = keyOrSql.find(' ') == keyOrSql.npos
                                ? Format("SELECT value FROM preferences WHERE key = '{}'", keyOrSql)
                                : keyOrSql;
    std::string output = Process({"sqlite3", folder.Path() + "/save.db", sql}, "/dev/null").Finish().output;
    if (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
}

// The base is built first, so the world exists when preferences is bound to it. Destroying a
// Launch writes what is pending, which tests that never run a frame rely on.
struct Launch : TestWorld {
    explicit Launch(const std::string& folder) : TestWorld(folder) {}
    Preferences& preferences = world.Use<Preferences>();
};

TEST(Preferences, ValuesComeBackWithTheirTypes) {
    const TemporaryFolder folder;
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string awkward("it's\0 \"é\"; DROP TABLE preferences", 34);
    {
        Launch first(folder.Path());
        first.preferences.SetInt("whole", 7);
        first.preferences.SetFloat("amount", 2);
        first.preferences.SetString(awkward, awkward);
        first.preferences.SetInt("gone", 1);
        // Puts "gone" on disk, so that Delete has a stored row to remove.
        first.Run();
        first.preferences.Delete("gone");
        // NaN is refused and leaves the 2 in place.
        first.preferences.SetFloat("amount", NAN);
    }
    const Launch second(folder.Path());
    EXPECT_EQ(second.preferences.GetInt("whole"), 7);
    EXPECT_EQ(second.preferences.GetFloat("amount"), 2);
    EXPECT_EQ(second.preferences.GetString(awkward), awkward);
    EXPECT_FALSE(second.preferences.Has("gone"));
    EXPECT_EQ(second.preferences.GetInt("amount", -1), -1);
    // With 7 entries the indices run from 0 to 6, so 7 becomes 0.
    EXPECT_EQ(second.preferences.GetIndex("whole", 7), 0);
}

TEST(Preferences, AKilledGameKeepsEveryWholeFrameAndNothingOfTheLast) {
    const TemporaryFolder folder;
    if (fork() == 0) {
        Launch game(folder.Path());
        game.preferences.SetInt("frame", 1);
        game.Run();
        game.preferences.SetInt("frame", 2);
        // No destructor runs after this signal, so the 2 is never written.
        raise(SIGKILL);
    }
    // Waits until the child is dead, so that two games do not have the save open at once.
    wait(nullptr);
    EXPECT_EQ(Launch(folder.Path()).preferences.GetInt("frame"), 1);
}

TEST(Preferences, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    const TemporaryFolder folder;
    Launch(folder.Path()).preferences.SetString("filler", std::string(20000, 'x'));
    const std::string cutShort = folder.Read("save.db").substr(0, 9000);

    // First a database that breaks off, then text that is no database at all. They must end up as
    // save.damaged-1.db and save.damaged-2.db, so the second does not replace the first.
    for (int number = 0; const std::string& damaged : {cutShort, std::string(500, '?')}) {
        folder.Write("save.db", damaged);
        {
            Launch game(folder.Path());
            EXPECT_EQ(game.log.Count("The save is damaged"), 1);
            EXPECT_TRUE(game.preferences.StartedAnew() && !game.preferences.Has("filler"));
            game.preferences.SetInt("new", 1);
        }
        EXPECT_EQ(folder.Read(Format("save.damaged-{}.db", ++number)), damaged);
        EXPECT_TRUE(Launch(folder.Path()).preferences.Has("new"));
    }
}

TEST(Preferences, ASaveInAnUnwritableFolderIsReadAndPlayGoesOn) {
    const TemporaryFolder folder;
    Launch(folder.Path()).preferences.SetInt("kept", 3);
    // Preferences are first used after the folder is locked, so the save is opened without leave
    // to write.
    TestWorld game(folder.Path());
    std::filesystem::permissions(folder.Path(), static_cast<std::filesystem::perms>(0555));
    constexpr uid_t nobody = 65534;
    // This fails for an ordinary user, whom the permissions bind anyway; then there is no root to
    // take back.
    const bool wasRoot = seteuid(nobody) == 0;  // root may write anywhere

    EXPECT_NO_THROW(game.world.Use<Preferences>().SetInt("new", 1));
    game.Run();
    EXPECT_EQ(game.log.Count("cannot be written"), 1);
    EXPECT_TRUE(game.world.Use<Preferences>().SavingFails());

    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(game.world.Use<Preferences>().GetInt("kept"), 3);
    game.Run(6);
    EXPECT_EQ(game.log.Count("cannot be written"), 1) << "the second attempt succeeds";
    EXPECT_FALSE(game.world.Use<Preferences>().SavingFails());
}

TEST(Preferences, ASaveWithTheLogOfAKilledGameIsNotReadWithoutItInAnUnwritableFolder) {
    // Without the log the save would seem older than it is, or damaged, and be put aside.
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "through a link to another folder" : "in the data folder");
        const TemporaryFolder root;
        const std::string data = root.Path() + "/data", real = linked ? root.Path() + "/elsewhere" : data;
        const std::string save = real + (linked ? "/kept.db" : "/save.db");
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(real);
        if (linked) std::filesystem::create_symlink("../elsewhere/kept.db", data + "/save.db");
        if (fork() == 0) {
            Launch game(data);
            game.preferences.SetInt("frame", 1);
            game.Run();
            raise(SIGKILL);
        }
        wait(nullptr);
        // The log lies beside the real file, not beside the link.
        ASSERT_TRUE(std::filesystem::exists(save + "-wal"));
        std::filesystem::remove(save + "-shm");  // so that reading needs a file that cannot be made
        std::filesystem::permissions(root.Path(), static_cast<std::filesystem::perms>(0755));
        // Order matters: without a link, data and real are the same folder, and the 0555 has to
        // win. With a link, data stays writable, so that the folder of the real file is what
        // stands in the way.
        std::filesystem::permissions(data, static_cast<std::filesystem::perms>(0777));
        std::filesystem::permissions(real, static_cast<std::filesystem::perms>(0555));
        constexpr uid_t nobody = 65534;
        const bool wasRoot = seteuid(nobody) == 0;  // root may write anywhere

        try {
            Launch game(data);
            ADD_FAILURE() << "read as " << game.preferences.GetInt("frame", -1);
        } catch (const Preferences::Unavailable& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("cannot be read"));
        }

        ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
        std::filesystem::permissions(real, std::filesystem::perms::owner_all);
        // Once its folder can be written, the save gives back the frame from the log, so the
        // refusal lost nothing.
        EXPECT_EQ(Launch(data).preferences.GetInt("frame"), 1);
    }
}

TEST(Preferences, AFailedWriteIsToldAndTriedAgainUntilItSucceeds) {
    const TemporaryFolder folder;
    Launch game(folder.Path());
    game.preferences.SetInt("kept", 1);
    game.Run();
    EXPECT_FALSE(game.preferences.SavingFails());

    SaveBlocker blocker(folder.Path());
    game.preferences.SetInt("kept", 3);
    game.Run(1);
    EXPECT_TRUE(game.preferences.SavingFails());
    EXPECT_EQ(game.log.Count("cannot be written"), 1);
    // Play goes on with the new value although it is not on disk yet.
    EXPECT_EQ(game.preferences.GetInt("kept"), 3);

    blocker.Release();
    game.Run(5);
    EXPECT_FALSE(game.preferences.SavingFails());
    EXPECT_EQ(game.log.Count("cannot be written"), 1);
    EXPECT_EQ(Stored(folder, "kept"), "3");
}

TEST(Preferences, ASaveWhoseTableGoesMissingInPlayIsWrittenWholeAgain) {
    const TemporaryFolder folder;
    Launch game(folder.Path());
    game.preferences.SetInt("kept", 1);
    game.preferences.SetString("name", "Mudlark");
    game.Run();
    Stored(folder, "DROP TABLE preferences");
    game.preferences.SetInt("kept", 3);
    // The write that finds no table fails, and a later attempt within these six seconds makes the
    // table anew.
    game.Run(6);
    EXPECT_FALSE(game.preferences.SavingFails());
    EXPECT_EQ(Stored(folder, "kept"), "3");
    EXPECT_EQ(Stored(folder, "name"), "Mudlark") << "what had not changed since is written too";
}

TEST(Preferences, ATableMadeAnewIsWrittenWholeUntilAWholeWriteSucceeds) {
    const TemporaryFolder folder;
    Launch game(folder.Path());
    // Too much for a FullDisk, while the changed "kept" alone is small: a write of changes only
    // could succeed and leave the table without the rest.
    const size_t fillerBytes = 3 * FullDisk::room;
    game.preferences.SetInt("kept", 1);
    game.preferences.SetString("name", "Mudlark");
    game.preferences.SetString("filler", std::string(fillerBytes, 'x'));
    game.Run();
    Stored(folder, "DROP TABLE preferences; PRAGMA wal_checkpoint(TRUNCATE)");  // the log is empty again
    game.preferences.SetInt("kept", 3);
    {
        const FullDisk full;
        game.Run(7);  // two attempts: one finds no table, and one cannot write the whole save into a new one
        EXPECT_TRUE(game.preferences.SavingFails());
    }
    // The failed whole write must not count as done, or this attempt would add "kept" and lose
    // "name" and the filler.
    game.Run(6);
    EXPECT_FALSE(game.preferences.SavingFails());
    EXPECT_EQ(Stored(folder, "SELECT key, value FROM preferences WHERE key != 'filler' ORDER BY key"),
              "kept|3\nname|Mudlark");
    EXPECT_EQ(Stored(folder, "SELECT length(value) FROM preferences WHERE key = 'filler'"),
              std::to_string(fillerBytes));
}

TEST(Preferences, ASaveDeletedOrMovedAwayInPlayIsMadeAgainWhole) {
    const auto remove = [](const std::string& path) { std::filesystem::remove(path); };
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"deleted", [&](const std::string& save) { remove(save); }},
        {"deleted with its log",
         [&](const std::string& save) {
             for (const char* companion : {"", "-wal", "-shm"}) remove(save + companion);
         }},
        {"moved away",
         [](const std::string& save) {
             // Renaming a missing file throws, unlike removing one, so this relies on the log and
             // its index being there while the game runs.
             for (const char* companion : {"", "-wal", "-shm"})
                 std::filesystem::rename(save + companion, save + ".moved" + companion);
         }},
    };
    for (const auto& [what, takeAway] : cases) {
        const TemporaryFolder folder;
        {
            Launch game(folder.Path());
            game.preferences.SetInt("Bike1", 1);
            game.preferences.SetFloat("Money", 500);
            game.Run();
            // An open file stays usable after its name is gone, so writing on could succeed and
            // still leave no save in the folder.
            takeAway(folder.Path() + "/save.db");
            game.preferences.SetInt("Bike2", 1);
            game.Run();
            EXPECT_FALSE(game.preferences.SavingFails()) << what;
            EXPECT_EQ(Stored(folder, "SELECT key, value FROM preferences ORDER BY key"),
                      "Bike1|1\nBike2|1\nMoney|500.0")
                << what;
        }
        const Launch again(folder.Path());
        EXPECT_EQ(again.preferences.GetInt("Bike1") + again.preferences.GetInt("Bike2"), 2) << what;
        EXPECT_EQ(again.preferences.GetFloat("Money"), 500) << what;
    }
}

TEST(Preferences, ASaveReplacedInPlayByWhatIsNoFileIsToldAsAFailedWrite) {
    const TemporaryFolder folder;
    Launch game(folder.Path());
    game.preferences.SetInt("Bike1", 1);
    game.Run();
    const std::string save = folder.Path() + "/save.db";
    std::filesystem::remove(save);
    // Opening a named pipe can block until its other end is opened, so a game that opened whatever
    // it found could hang here.
    ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);
    game.preferences.SetInt("Bike2", 1);
    game.Run();
    EXPECT_TRUE(game.preferences.SavingFails());
    EXPECT_EQ(game.log.Count("is a named pipe, not a file"), 1);

    std::filesystem::remove(save);
    game.Run(6);
    EXPECT_FALSE(game.preferences.SavingFails());
    EXPECT_EQ(Stored(folder, "SELECT key FROM preferences ORDER BY key"), "Bike1\nBike2");
}

TEST(Preferences, ASaveThatCanBeNeitherReadNorMadeStopsTheLaunch) {
    const TemporaryFolder folder;
    std::filesystem::permissions(folder.Path(), static_cast<std::filesystem::perms>(0755));
    const std::string blocker = folder.Write("data", "a file where the folder should be");
    std::filesystem::create_directories(folder.Path() + "/folder/save.db");
    std::filesystem::create_directories(folder.Path() + "/locked");
    std::filesystem::permissions(folder.Path() + "/locked", static_cast<std::filesystem::perms>(0555));
    constexpr uid_t nobody = 65534;
    const bool wasRoot = seteuid(nobody) == 0;  // root may write anywhere

    // A plain file in place of the folder, a folder in place of save.db, and a locked folder with
    // no save in it. Each error has to give its reason and name the folder.
    for (const auto& [dataFolder, reason] :
         {std::pair{blocker, "the data folder"}, std::pair{folder.Path() + "/folder", "cannot be read"},
          std::pair{folder.Path() + "/locked", "no save can be made"}}) {
        try {
            Launch game(dataFolder);
            ADD_FAILURE() << dataFolder << " was opened";
        } catch (const Preferences::Unavailable& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
            EXPECT_THAT(error.what(), testing::HasSubstr(dataFolder));
        }
    }
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
}

TEST(Preferences, WholeNumbersAreReadWholeAndThenKeptInRange) {
    const TemporaryFolder folder;
    Stored(folder,
           "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL);"
           "INSERT INTO preferences VALUES ('Money', 4294967291), ('Rich', 9223372036854775807), ('Tut', 4294967297),"
           "('Debt', -4294967295), ('IndexMoto', 4294967298), ('Small', -5)");
    const Launch game(folder.Path());
    const Preferences& stored = game.preferences;
    // In 32 bits these would read as -5, -1, 1, 1, 2.
    EXPECT_EQ(stored.GetFloat("Money"), 4294967291.f);
    EXPECT_EQ(stored.GetFloat("Rich"), 9223372036854775807.f);
    EXPECT_EQ(stored.GetInt("Tut"), std::numeric_limits<int>::max());
    EXPECT_EQ(stored.GetInt("Debt"), std::numeric_limits<int>::min());
    // Kept in the range of an int it is still no index below 5, so 0 comes back; cut to 32 bits it
    // would be a plausible 2.
    EXPECT_EQ(stored.GetIndex("IndexMoto", 5), 0);
    EXPECT_EQ(stored.GetInt("Small"), -5);
    // A whole number can be read as a float, though a stored float does not read as an int.
    EXPECT_EQ(stored.GetFloat("Small"), -5);
}

}  // namespace
}  // namespace brakvel
