#include <gmock/gmock.h>

#include <filesystem>

#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"

namespace brakvel {
namespace {

TEST(Log, TheFileIsCappedAndKeepsTheNewestBesideTheOldOne) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/logs/game.log";
    Log::OpenFile(path);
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

}  // namespace
}  // namespace brakvel
