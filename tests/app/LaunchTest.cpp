/*
 * Starts the built programs as processes of their own and judges them by their exit codes, their
 * output and the files they leave or do not leave. Most tests prepare a data folder or a command
 * line, run a program to its end and look for the reason it gives. Others hold a conversation with
 * the driver, which reads commands from its input and answers a command with a line. The drivers'
 * errors go to a file in the fixture's folder, which keeps them out of those answers.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Process.h"

namespace brakvel {
namespace {

using testing::HasSubstr;

/// The command, run with no display to open a window on, and these further variables set.
std::vector<std::string> WithoutDisplay(const std::vector<std::string>& command,
                                        const std::vector<std::string>& variables = {}) {
    // env wants its own options first, then the NAME=value pairs and then the command, so the
    // three parts must keep this order.
    std::vector<std::string> whole{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    whole.insert(whole.end(), variables.begin(), variables.end());
    whole.insert(whole.end(), command.begin(), command.end());
    return whole;
}

// The test framework builds the fixture anew for each test, so an error file or a save from one
// test does not reach the next.
class LaunchTest : public testing::Test {
protected:
    // Two calls in one test name the same data folder and so the same save, which the tests of a
    // second game and of a damaged save depend on.
    std::vector<std::string> Drive(const std::string& scene) const {
        return {BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--scene", scene, "--pref", "Tut=1"};
    }
    // It lies in the fixture's folder, so a test can read it back as `folder.Read("errors")`.
    std::string ErrorFile() const { return folder.Path() + "/errors"; }

    TemporaryFolder folder;
};

TEST_F(LaunchTest, WhatCannotStartSaysWhyInOneLine) {
    // No run here has a display, so the cases with options also show that a bad option is told
    // before the missing display; only the empty list gets as far as that. Where both the services
    // and the scene are wrong, the services are the ones told.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "wide"}, "WIDTHxHEIGHT"},
        {{"--scene", "Moon"}, "there is no scene \"Moon\""},
        {{"--services", folder.Path() + "/absent.json"}, "does not exist"},
        {{"--services", folder.Write("broken.json", "{")}, "broken.json:1: "},
        {{"--services=", "--scene", "Moon"}, "--services: File does not exist: \n"},
        {{}, "there is no display"},
    };
    for (const auto& [options, reason] : cases) {
        std::vector<std::string> command{BuiltProgram("brakvel"), "--data-dir", folder.Path()};
        command.insert(command.end(), options.begin(), options.end());
        // No error file is given here, unlike for the drivers, and the reason is looked for in the
        // output itself.
        const auto [exitCode, output] = Process(WithoutDisplay(command)).Finish();
        EXPECT_GT(exitCode, 0) << reason;
        EXPECT_THAT(output, HasSubstr(reason));
        // One newline means one line, so a second message would fail the case even with the right
        // reason in the first.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(LaunchTest, ASecondGameOnTheSameSaveIsRefused) {
    Process first(Drive("ProvingGround"), ErrorFile());
    first.Send("state\n");
    // Waiting for an answer makes sure that the first game is up. Without it the second launch
    // could reach the save first, and the wrong one would be refused.
    ASSERT_THAT(first.ReadLine(), HasSubstr("ProvingGround"));
    const auto [exitCode, output] = Process(Drive("ProvingGround")).Finish();
    EXPECT_EQ(exitCode, 1);
    EXPECT_THAT(output, HasSubstr("another game is already using"));
    // The refusal must not disturb the game that was there first, which still ends normally.
    EXPECT_EQ(first.Finish().exitCode, 0);
}

TEST_F(LaunchTest, ASaveThatCannotBeOpenedStopsTheLaunchWithItsReasonEvenWithoutADisplay) {
    folder.Write("file", "a file where the data folder should be");
    // A folder under the name of the save, where a file is expected.
    std::filesystem::create_directories(folder.Path() + "/unreadable/save.db");
    std::filesystem::create_directories(folder.Path() + "/pipe");
    // The mode lets the owner read and write, so it is the kind of the file and not its
    // permissions that must be refused.
    ASSERT_EQ(mkfifo((folder.Path() + "/pipe/save.db").c_str(), 0600), 0);
    std::filesystem::create_directories(folder.Path() + "/device");
    std::filesystem::create_symlink("/dev/null", folder.Path() + "/device/save.db");
    // SQLite would wait on the journal beside the file that the link leads to.
    std::filesystem::create_directories(folder.Path() + "/linked");
    std::filesystem::create_directories(folder.Path() + "/elsewhere");
    // A relative target counts from the folder that holds the link, so this leads from
    // linked/save.db to elsewhere/real.db.
    std::filesystem::create_symlink("../elsewhere/real.db", folder.Path() + "/linked/save.db");
    // Finish waits for sqlite3 to end, so the database is complete before the pipe is put beside
    // it. In the other order sqlite3 itself would meet the pipe.
    Process({"sqlite3", folder.Path() + "/elsewhere/real.db", "CREATE TABLE preferences (key TEXT PRIMARY KEY, value)"},
            ErrorFile())
        .Finish();
    ASSERT_EQ(mkfifo((folder.Path() + "/elsewhere/real.db-journal").c_str(), 0600), 0);
    for (const auto& [dataFolder, reason] : {std::pair{folder.Path() + "/file", "the data folder"},
                                             std::pair{folder.Path() + "/unreadable", "cannot be read"},
                                             std::pair{folder.Path() + "/pipe", "is a named pipe, not a file"},
                                             std::pair{folder.Path() + "/device", "is a device, not a file"},
                                             std::pair{folder.Path() + "/linked", "real.db-journal is a named pipe"}}) {
        // A launch that waits for ever is ended, so that it fails as one that starts would.
        const auto [exitCode, output] =
            Process(WithoutDisplay({"timeout", "30", BuiltProgram("brakvel"), "--data-dir", dataFolder})).Finish();
        // `timeout` ends with 124 when it has to stop a program, so asking for exactly 1 tells a
        // refusal from a hang.
        EXPECT_EQ(exitCode, 1) << output;
        EXPECT_THAT(output, HasSubstr(reason));
        // In the linked case the message must hold the folder as it was given, as well as the
        // journal that the link leads to.
        EXPECT_THAT(output, HasSubstr(dataFolder));
    }
}

// A named pipe would hold the launch until something wrote into it, and a device would be read without end.
TEST_F(LaunchTest, WhatIsNoFileIsRefusedAtLaunchOrPassedOverByName) {
    // Sound settings for the case that links to them: a link to a plain file must be accepted
    // where a pipe or a device is not.
    const std::string services = folder.Write("services.json", R"({"online": false})");
    struct Link {
        std::string at;      ///< beside the data folder
        std::string target;  ///< as written in the link; one that starts with "/" leads from beside the data folder
    };
    struct Case {
        std::string name;  ///< in the data folder; services.json is given to --services as well
        enum What { pipe, device, folder, link } what;
        const char* told;  ///< before the path
        bool launches;
        std::vector<Link> links{};  ///< made first, in this order
        bool saveThere = false;     ///< the save that the links lead to is there already
    };
    // Odd settings or files of the save stop the launch, while the log, the events and the cached
    // values are only named and passed over. In the last case `linked` leads to deep/folder and
    // `down` from there to the data folder, whose parent is the root, so the save is real.db in
    // the root. Shortening `down/..` as text would give deep/folder/real.db instead, and the
    // device would go unnoticed. A link may be made before its target exists, so
    // `deep/folder/down` can come last.
    const Case cases[] = {
        {"services.json", Case::pipe, ": ", false},
        {"services.json", Case::device, ": ", false},
        {"services.json", Case::link, "", true},
        {"game.log", Case::pipe, "The log file cannot be written: ", true},
        {"events.jsonl", Case::pipe, "Events are not kept: ", true},
        {"events.jsonl", Case::device, "Events are not kept: ", true},
        {"remote-config.json", Case::pipe, "The cached remote values are left out: ", true},
        {"remote-config.json", Case::folder, "The cached remote values are left out: ", true},
        {"save.db-journal", Case::pipe, "cannot be read: ", false},
        {"save.db-wal", Case::pipe, "cannot be read: ", false},
        {"save.db-shm", Case::device, "cannot be read: ", false},
        // SQLite keeps these beside the file that the save's links lead to, every link followed.
        {"../elsewhere/real.db-journal",
         Case::pipe,
         "cannot be read: ",
         false,
         {{"data/save.db", "/elsewhere/real.db"}}},
        {"../elsewhere/real.db-journal",
         Case::pipe,
         "cannot be read: ",
         false,
         {{"data/save.db", "../elsewhere/real.db"}},
         true},
        {"../elsewhere/real.db-wal",
         Case::pipe,
         "cannot be read: ",
         false,
         {{"data/save.db", "../chain.db"}, {"chain.db", "/elsewhere/last.db"}, {"elsewhere/last.db", "real.db"}},
         true},
        {"../deep/folder/real.db-shm",
         Case::device,
         "cannot be read: ",
         false,
         {{"data/save.db", "linked/real.db"}, {"data/linked", "../deep/folder"}},
         true},
        {"../real.db-journal",
         Case::device,
         "cannot be read: ",
         false,
         {{"data/save.db", "../linked/down/../real.db"}, {"linked", "/deep/folder"}, {"deep/folder/down", "/data"}},
         true},
    };
    for (const auto& example : cases) {
        // Indexed by Case::What, so the order must be that of the enumerators.
        static constexpr const char* kinds[] = {"a named pipe", "a device", "a folder", ""};
        SCOPED_TRACE(Format("{} is {}{}", example.name, kinds[example.what], example.links.empty() ? "" : ", linked"));
        // Spelled as the game finds it when it follows links, so that a link in the temporary folder changes nothing.
        const TemporaryFolder root;
        const std::string beside = std::filesystem::canonical(root.Path()), dataFolder = beside + "/data";
        std::filesystem::create_directory(dataFolder);
        for (const auto& [at, target] : example.links) {
            std::filesystem::create_directories(std::filesystem::path(beside + "/" + at).parent_path());
            // A target such as "/data" gets the root of this case put before it, so the link stays
            // inside the temporary folder. Others are written as they are, to be followed from
            // where the link lies.
            std::filesystem::create_symlink(target.starts_with('/') ? beside + target : target, beside + "/" + at);
        }
        const bool given = example.name == "services.json";
        // This folds the `..` of the name, so data/../elsewhere/real.db-wal becomes
        // elsewhere/real.db-wal, the spelling that the message is compared with below.
        const std::string path = std::filesystem::path(dataFolder + "/" + example.name).lexically_normal();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (example.saveThere) {
            // Cutting at the last dash turns real.db-wal into real.db, the save itself; dashes in
            // the folders before it do no harm. The save has to be made before the pipe or device
            // is put beside it.
            Process({"sqlite3", path.substr(0, path.rfind('-')),
                     "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL); INSERT INTO preferences "
                     "VALUES ('Tut', 1)"},
                    ErrorFile())
                .Finish();
        }
        switch (example.what) {
            case Case::pipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Case::device: std::filesystem::create_symlink("/dev/null", path); break;
            case Case::folder: std::filesystem::create_directory(path); break;
            case Case::link: std::filesystem::create_symlink(services, path); break;
        }
        std::vector<std::string> command{"timeout", "30",  BuiltProgram("brakvel-drive"), "--data-dir", dataFolder,
                                         "--scene", "Gara"};
        if (given) command.insert(command.end(), {"--services", path});
        Process driver(command, ErrorFile());
        driver.Send("state\n");
        // Both sides are true or false, so a refused case passes only if no such answer comes.
        EXPECT_EQ(driver.ReadLine().starts_with(R"({"ok":true,"scene":"Gara")"), example.launches);
        EXPECT_EQ(driver.Finish().exitCode, example.launches ? 0 : 1);
        // Read after Finish, when the driver has ended and its errors are complete. They lie in
        // the fixture's folder, while `root` holds only the data of this case.
        const std::string errors = folder.Read("errors");
        if (example.what != Case::link) {
            EXPECT_THAT(errors, HasSubstr(Format("{}{} is {}, not a file", example.told, path, kinds[example.what])));
        }
        // In its own case game.log is the pipe, and reading it back would wait for a writer.
        if (example.launches && example.name != "game.log") {
            EXPECT_THAT(root.Read("data/game.log"), HasSubstr("[info] ")) << "the log is kept as ever";
        }
    }
}

/// Runs the program with these arguments in an empty folder of its own, with a home of its own, and expects it to be
/// refused with exit 2 and one line that holds the reason, before it makes anything anywhere.
void ExpectRefusedBeforeAnythingIsMade(const std::string& program, const std::vector<std::string>& arguments,
                                       const std::string& scratch, const std::string& reason) {
    // Only the work folder is created. The home is named but left missing, so that its mere
    // existence afterwards shows that the program wrote there.
    const std::string home = scratch + "/home", work = scratch + "/work";
    std::filesystem::create_directories(work);
    std::string shown = program;
    // The quotes make an empty argument visible in a failure message, as ''.
    for (const std::string& argument : arguments) shown += Format(" '{}'", argument);

    std::vector<std::string> command{"env", "--chdir=" + work, program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto [exitCode, output] =
        Process(WithoutDisplay(command, {"HOME=" + home, "XDG_DATA_HOME=" + home})).Finish();
    // A wrong command line ends with 2, where a save that is in use or cannot be opened ends with
    // 1.
    EXPECT_EQ(exitCode, 2) << shown << ": " << output;
    EXPECT_THAT(output, HasSubstr(reason)) << shown;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << shown << ": " << output;
    EXPECT_FALSE(std::filesystem::exists(home)) << shown << " wrote into the player's own folder";
    // The program was started in this folder, so anything made under a relative name would turn up
    // here.
    EXPECT_TRUE(std::filesystem::is_empty(work)) << shown << " made something where it was started";
}

/// The program's own arguments, with the spelling of an option put before or after them.
std::vector<std::string> ArgumentsWith(const std::vector<std::string>& program,
                                       const std::vector<std::string>& spelling, bool last) {
    // The first element is the program's path and is left out. With {"brakvel-author", "export"},
    // the spelling {"--seed="} and `last` set, the result is export --seed=.
    std::vector<std::string> arguments(program.begin() + 1, program.end());
    arguments.insert(last ? arguments.end() : arguments.begin(), spelling.begin(), spelling.end());
    return arguments;
}

TEST_F(LaunchTest, AnEmptyDataFolderIsRefusedByEveryProgramThatTakesOne) {
    // Each program with arguments that would start it: the empty name must take none of them for the folder.
    const std::vector<std::string> programs[] = {
        {BuiltProgram("brakvel"), "--size=640x480"},
        {BuiltProgram("brakvel-drive"), "--seed=5", "--scene", "ProvingGround"},
        {BuiltProgram("brakvel-monkey"), "--minutes", "0"},
        {BuiltProgram("brakvel-author"), "export"},
    };
    // The third spelling follows the empty name with a good one, so a program that looked only at
    // the last value would wrongly start.
    const std::vector<std::string> spellings[] = {
        {"--data-dir", ""}, {"--data-dir="}, {"--data-dir=", "--data-dir=given-twice"}};
    // Four programs, three spellings and two places make 24 runs, in the scratch folders run-0 to
    // run-23.
    int run = 0;
    for (const std::vector<std::string>& program : programs)
        for (const std::vector<std::string>& spelling : spellings)
            for (const bool last : {false, true})
                ExpectRefusedBeforeAnythingIsMade(program[0], ArgumentsWith(program, spelling, last),
                                                  Format("{}/run-{}", folder.Path(), run++),
                                                  "--data-dir: an empty name is no folder");
}

TEST_F(LaunchTest, AnEmptyNumberIsRefusedByEveryProgramThatTakesOne) {
    // Each number option of each program, beside arguments that would start it and make its data folder.
    const struct {
        // These arguments leave out the option under test, so the empty value is the only one
        // given for it.
        std::vector<std::string> program;
        const char* option;
    } numbers[] = {
        {{BuiltProgram("brakvel-drive"), "--scene", "ProvingGround"}, "--seed"},
        {{BuiltProgram("brakvel-monkey"), "--seed=3"}, "--minutes"},
        {{BuiltProgram("brakvel-monkey"), "--minutes", "0"}, "--seed"},
        {{BuiltProgram("brakvel-author"), "export"}, "--time-limit"},
    };
    // Four options, two spellings and two places make 16 runs, numbered so that no run sees what
    // another has left.
    int run = 0;
    for (const auto& [program, option] : numbers)
        for (const std::vector<std::string>& spelling :
             {std::vector<std::string>{Format("{}=", option)}, std::vector<std::string>{option, ""}})
            for (const bool last : {false, true}) {
                const std::string scratch = Format("{}/run-{}", folder.Path(), run++);
                std::vector<std::string> arguments = ArgumentsWith(program, spelling, last);
                // This folder is a good one, so the empty number is all that is wrong, and it must
                // be noticed before the folder is made. It is added at the end, where it cannot
                // part an option from its empty value.
                arguments.insert(arguments.end(), {"--data-dir", scratch + "/data"});
                ExpectRefusedBeforeAnythingIsMade(program[0], arguments, scratch,
                                                  Format("{}: an empty value is no number", option));
                EXPECT_FALSE(std::filesystem::exists(scratch + "/data")) << option << " made the data folder";
            }
}

TEST_F(LaunchTest, ABalanceBeyondThirtyTwoBitsIsReadWhole) {
    // 4294967291 is 2^32 - 5: too large for a signed 32-bit integer, and -5 if its lower 32 bits
    // were read as one.
    Process({"sqlite3", folder.Path() + "/save.db",
             "CREATE TABLE preferences (key TEXT PRIMARY KEY, value NOT NULL);"
             "INSERT INTO preferences VALUES ('Money', 4294967291), ('Tut', 1)"},
            ErrorFile())
        .Finish();
    Process driver({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--scene", "Gara"}, ErrorFile());
    driver.Send("step 1\nget Money.money\nui\n");
    // The three commands are answered in order, and the answer to `step` is not needed.
    driver.ReadLine();
    // Floats lie 256 apart just below 2^32, so the nearest to 4294967291 is 4294967296. The
    // tolerance covers that, but not a balance cut to 32 bits.
    EXPECT_NEAR(Json::Parse(driver.ReadLine(), "answer")["value"].AsFloat(), 4294967291.f, 1e4);
    EXPECT_THAT(driver.ReadLine(), HasSubstr("$4,294,967,296")) << "the balance, as a float holds it";
}

TEST_F(LaunchTest, ThePlayerIsToldOfADamagedSaveOnce) {
    folder.Write("save.db", std::string(500, '?'));
    // The second run finds the folder as the first one left it, so the first must both tell of the
    // damage and leave nothing to tell again.
    for (const bool told : {true, false}) {
        Process driver(Drive("Loading"), ErrorFile());
        driver.Send("step 1\nui\n");
        EXPECT_EQ(driver.Finish().output.find("SAVE DAMAGED") != std::string::npos, told);
    }
}

TEST_F(LaunchTest, TheDriverAnswersABadCommandAndGoesOn) {
    // Opening a pipe for writing waits for a reader, and there is none here, so a driver that
    // simply tried to save the picture would hang.
    const std::string pipe = folder.Path() + "/pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Process driver(Drive("ProvingGround"), ErrorFile());
    for (const std::string& command : std::vector<std::string>{
             "dance", "step", "step -1", "step nan", "step 1 paint", "tap nothing", "key Banana down", "get Money",
             "get Money.secret", "find Unicorn", "place 1 2", "shot /no/such/folder/a.png", "shot " + pipe}) {
        driver.Send(Format("{}\n", command));
        // One answer is read for each command, so a command met with silence or with two lines
        // would show up here or in the commands after it.
        EXPECT_THAT(driver.ReadLine(), testing::StartsWith(R"({"ok":false,"error":)")) << command;
    }
    driver.Send("step 0.5\n");
    // Half a second is 30 frames, at 60 a second.
    EXPECT_EQ(Json::Parse(driver.ReadLine(), "answer")["frames"], Json(30));
    EXPECT_EQ(driver.Finish().exitCode, 0);
}

TEST_F(LaunchTest, TheSameSeedAndInputGiveTheSameRun) {
    const auto run = [&](const char* seed) {
        // A new save for each run, so that nothing but the seed can differ between them.
        const TemporaryFolder save;
        Process driver({BuiltProgram("brakvel-drive"), "--data-dir", save.Path(), "--scene", "Free 1", "--pref",
                        "Tut=1", "--seed", seed},
                       ErrorFile());
        driver.Send("step 20\ndown forward\nstep 3\nkey Space down\nstep 6\nstate\nfind RigidBody\n");
        const std::string output = driver.Finish().output;
        // The comparison starts at the first "scene" and leaves out what was answered before it.
        // If there is none, substr throws and the test fails.
        return output.substr(output.find("\"scene\""));
    };
    const std::string first = run("7");
    EXPECT_EQ(run("7"), first);
    // Without this a driver that ignored the seed altogether would pass the line above.
    EXPECT_NE(run("8"), first);
}

}  // namespace
}  // namespace brakvel
