/*
 * Writes real log files in a temporary folder and checks their size, their rotation and how they
 * recover from failures. Lines are padded to over 1,000 characters so that a known number of them
 * fills a file. Recording counts the notices about failures, and OpenFile({}) comes before the
 * final reading of the files.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "support/FullDisk.h"

namespace brakvel {
namespace {

TEST(Log, TheFileIsCappedAndKeepsTheNewestBesideTheOldOne) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/logs/game.log";
    Log::OpenFile(path);
    // 3000 lines make over 3 MB, so the 1 MiB limit is reached more than once and the older file
    // has to be replaced as well.
    for (int count = 0; count < 3000; ++count)
        Log::Write(Log::Level::info, Format("line {} {}", count, std::string(999, 'x')));
    Log::OpenFile({});
    for (const char* name : {"/logs/game.log", "/logs/game.1.log"})
        EXPECT_LE(std::filesystem::file_size(folder.Path() + name), 1u << 20);
    const std::string newest = folder.Read("logs/game.log");
    EXPECT_THAT(newest, testing::ContainsRegex(
                            "^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} \\[info\\] line "));
    EXPECT_THAT(newest, testing::HasSubstr("line 2999 x"));
    EXPECT_THAT(folder.Read("logs/game.1.log"), testing::Not(testing::HasSubstr("line 2999 x")));
}

TEST(Log, ALineAfterAFailureTriesAgainOnTheFileOpenedAnew) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/game.log";
    const Log::Recording recording;
    Log::OpenFile(path);
    const auto fill = [](std::string_view what, int lines) {
        for (int count = 0; count < lines; ++count) Log::Info("{} {} {}", what, count, std::string(999, 'x'));
    };

    {
        const FullDisk full;
        fill("while full", 150);
    }
    Log::Info("once there is room");
    const auto holds = [&](std::string_view part) { return folder.Read("game.log").find(part) != std::string::npos; };
    // The bracket ends the level, so the match proves that the message starts a line of its own
    // and is whole.
    EXPECT_TRUE(holds("] once there is room\n"));
    EXPECT_EQ(recording.Count("The log file is no longer written: "), 1) << "told once, however long it lasts";

    // Lines go into the file taken away until it is full; then, with nothing to move, a new one is begun.
    std::filesystem::remove(path);
    // 1100 lines of over 1,000 characters exceed 1 MiB, which forces the change to a new file.
    fill("after its removal", 1100);
    EXPECT_TRUE(holds("after its removal 1099 x"));

    // A named pipe put in its place while it fails is refused without waiting, and a file put back takes lines again.
    {
        const FullDisk full;
        fill("while full again", 70);
    }
    std::filesystem::remove(path);
    // Opening a pipe for writing normally blocks until there is a reader, and here none ever
    // comes.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Log::Info("into the pipe");
    std::filesystem::remove(path);
    Log::Info("into a file again");
    Log::OpenFile({});
    // The pattern spans the file from start to end, so neither the line meant for the pipe nor an
    // earlier one may be in it.
    EXPECT_THAT(folder.Read("game.log"),
                testing::ContainsRegex("^[-0-9]{10} [:.0-9]{12} \\[info\\] into a file again\n$"));
    EXPECT_EQ(recording.Count("The log file is no longer written: "), 2) << "a new failure is told again";
}

}  // namespace
}  // namespace brakvel
