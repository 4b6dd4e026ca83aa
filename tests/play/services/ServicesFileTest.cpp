/*
 * Swaps the services file of a running game for something that is not a file, then puts the file
 * back. The game runs in the driver program, takes its commands as lines and gives one answer to
 * each. The error log is counted after the process has finished, when nothing more can be added to
 * it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "support/CountOf.h"
#include "support/Process.h"

namespace brakvel {

using testing::HasSubstr;

// The services file is read again at each request: one that becomes a named pipe would hold the game at its next
// read, and a device would be read without end.
TEST(ServicesFile, ThatBecomesNoFileInPlayIsToldOnceWhileTheGameGoesOn) {
    const std::string settings = R"({"remote": {}, "fetch": {"succeeds": false}, "ads": {"fill": false}})";
    const std::pair<const char*, void (*)(const std::string&)> kinds[] = {
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    for (const auto& [kind, place] : kinds) {
        SCOPED_TRACE(kind);
        const TemporaryFolder folder;
        const std::string services = folder.Write("services.json", settings);
        // `timeout` ends a game that hangs on its read after 60 seconds.
        Process game({"timeout", "60", BuiltProgram("brakvel-drive"), "--data-dir", folder.Path() + "/data",
                      "--services", services, "--scene", "Gara"},
                     folder.Path() + "/errors");
        game.Send("step 1\n");
        ASSERT_THAT(game.ReadLine(), HasSubstr(R"("ok":true)"));
        // The name must be free before the next line, since mkfifo and create_symlink both fail on
        // a path that exists.
        std::filesystem::remove(services);
        place(services);
        // Two rounds of leaving and coming back, so that a complaint made at each read would be
        // counted more than once.
        game.Send("away\nstep 0.5\nback\nstep 3\naway\nstep 0.5\nback\nstep 3\n");
        for (int answer = 0; answer < 8; ++answer) EXPECT_THAT(game.ReadLine(), HasSubstr(R"("ok":true)"));
        std::filesystem::remove(services);
        folder.Write("services.json", settings);
        game.Send("away\nstep 0.5\nback\nstep 3\n");
        for (int answer = 0; answer < 4; ++answer) EXPECT_THAT(game.ReadLine(), HasSubstr(R"("ok":true)"));
        EXPECT_EQ(game.Finish().exitCode, 0);
        // The first count takes in any wording of the complaint and the second only the full one,
        // so the single line told is the one with this path and kind.
        EXPECT_EQ(CountOf(folder.Read("errors"), "The services keep their settings"), 1);
        EXPECT_EQ(CountOf(folder.Read("errors"),
                          Format("The services keep their settings: {} is {}, not a file", services, kind)),
                  1);
    }
}

}  // namespace brakvel
