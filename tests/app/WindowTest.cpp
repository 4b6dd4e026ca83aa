/*
 * Runs the built game on a private X display with a throwaway data folder, and judges it from
 * outside by its windows, saved preferences, error output and exit code. The fixture owns the
 * folder and the display, while each test starts the game itself. Input goes in through xdotool
 * and results come back through sqlite3, so the waits for a window and for pay are done by
 * polling.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "support/Process.h"

namespace brakvel {
namespace {

/// The real executable in a real window on a display of its own, played by real key and mouse events.
class WindowTest : public testing::Test {
protected:
    ~WindowTest() override {
        display.Signal(SIGTERM);
        display.Finish();
    }

    std::string Xdotool(const std::string& arguments) const {
        return Process({"env", displayName, "sh", "-c", "xdotool " + arguments}).Finish().output;
    }

    // Gives the value as sqlite3 prints it, and an empty string while the row or the database is
    // not there yet, which the callers poll on.
    std::string Stored(const std::string& key) const {
        const std::string query = Format("SELECT value FROM preferences WHERE key = '{}'", key);
        return Process({"sqlite3", "-readonly", folder.Path() + "/save.db", query}, "/dev/null").Finish().output;
    }

    /// The game runs on the wall clock, however slow the machine, so the test repeats a move until it shows.
    static bool Eventually(const std::function<bool()>& attempt) {
        // When each attempt fails, the pauses alone add up to 25 seconds, and the time the
        // attempts take comes on top.
        for (int tries = 0; tries < 100; ++tries) {
            if (attempt()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return false;
    }

    TemporaryFolder folder;
    Process display{{"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, "/dev/null"};
    // Xvfb writes the number it chose to descriptor 1, so this must be declared after the display
    // whose line it reads.
    const std::string displayName = "DISPLAY=:" + display.ReadLine();
};

TEST_F(WindowTest, KeysAndTheMouseRideTheBikeAndTheEarningsAreSaved) {
    Process({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--pref", "Tut=1", "FirstDied=1"}).Finish();
    Process game(
        {"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", displayName, "ALSOFT_DRIVERS=null",
         BuiltProgram("brakvel"), "--data-dir", folder.Path(), "--scene", "ProvingGround", "--size", "480x270"},
        folder.Path() + "/errors");
    std::string window;
    ASSERT_TRUE(Eventually([&] {
        window = Xdotool("search --onlyvisible --name 'Brakvel Ride'");
        // Only output that begins with a digit counts as a window id.
        return !window.empty() && std::isdigit(window[0]);
    })) << folder.Read("errors");
    // The id ends in a newline, which would cut the shell command below in two.
    window.pop_back();
    // With the window's corner at 0, 0, screen and window coordinates agree. The size grows by 4/3
    // from 480x270, so the later click at 55, 225 matches about 41, 169 in the old size.
    Xdotool(Format("windowmove {0} 0 0 windowsize --sync {0} 640 360 windowfocus --sync {0}", window));

    // R restarts the run, should the wheelie have gone over.
    ASSERT_TRUE(Eventually([&] {
        Xdotool("key r keydown space sleep 1 keyup space sleep 1.5");
        return !Stored("Money").empty();
    })) << "a wheelie by the keyboard pays";
    const std::string afterKeys = Stored("Money");

    // A failure here does not end the test, so the exit code and the error output are still
    // checked.
    EXPECT_TRUE(Eventually([&] {
        Xdotool("key r mousemove 55 225 mousedown 1 sleep 1 mouseup 1 sleep 1.5");
        return Stored("Money") != afterKeys;
    })) << "and so does one by the button, where it lies in the resized window";

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish().exitCode, 0);
    EXPECT_THAT(folder.Read("errors"), Not(testing::HasSubstr("[fault]")));
}

TEST_F(WindowTest, ASaveThatCannotBeOpenedIsToldInAWindowAndTheGameEnds) {
    // A folder in the place of the database file makes the open fail.
    std::filesystem::create_directories(folder.Path() + "/save.db");
    Process game({"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", displayName, BuiltProgram("brakvel"),
                  "--data-dir", folder.Path()},
                 folder.Path() + "/errors");
    // The box's name is UTF-8, which a search by name passes over.
    const auto findBox = [&] {
        return Process({"env", displayName, "sh", "-c",
                        "for w in $(xdotool search --onlyvisible --maxdepth 1 --classname ''); do "
                        "[ \"$(xdotool getwindowname $w)\" = 'Brakvel Ride' ] && echo $w; done"})
            .Finish()
            .output;
    };
    std::string box;
    ASSERT_TRUE(Eventually([&] { return !(box = findBox()).empty(); })) << folder.Read("errors");
    box.pop_back();
    // A box that closed by itself would be gone by the second look.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(findBox().empty()) << "it waits for the player";

    Xdotool(Format("windowfocus --sync {0} key --window {0} Return", box));
    EXPECT_EQ(game.Finish().exitCode, 1);
    EXPECT_THAT(folder.Read("errors"), testing::HasSubstr("cannot be read"));
}

}  // namespace
}  // namespace brakvel
