/*
 * Gives the driver program commands and settings that make no sense, and checks that it refuses
 * them in an orderly way. One test sends bad lines followed by good ones to a single process and
 * matches the answers to them by position. The other launches a copy of the program whose physics
 * settings hold one bad value, and expects it to stop with a message.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "drive/TemporaryFolder.h"
#include "engine/core/Json.h"
#include "engine/platform/Folders.h"
#include "support/Process.h"

namespace brakvel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

namespace fs = std::filesystem;

// Takes only lines that end in a newline; anything after the last one is dropped.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(HostileUse, TheDriverAnswersEveryLineAndRefusesAbsurdNumbers) {
    const TemporaryFolder folder;
    // Blank lines are here because they too must be answered, or each later answer would be
    // matched to the wrong command.
    const std::vector<std::string> refused{
        "",
        "  \t",
        "step 1e5",
        "step inf",
        "pointer down -5 100",
        "pointer move 100 1e4",
        "pointer up nan 100",
        "tilt 50",
        "tilt -inf",
        "place 0 0 0 0 999999",
        "place 0 0 0 0 -1e5",
        "place 0 0 900000 0 10",
        "place 0 nan 0 0 10",
        "place 0 0 0 1e5 10",
    };
    // Uses the same commands with values in range, after the refused ones, to show that the driver
    // still works. "state" has to stay last, because the bike is read from the last answer.
    const std::vector<std::string> taken{
        "pointer down 640 360", "pointer up 640 360", "tilt -0.5", "tilt 0", "place 0 0 0 -90 30", "step 1", "state"};
    std::string input;
    for (const auto& commands : {refused, taken})
        for (const std::string& command : commands) input += command + "\n";

    Process driver(
        {BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--scene", "ProvingGround", "--pref", "Tut=1"},
        folder.Path() + "/errors");
    driver.Send(input);
    const auto [exitCode, output] = driver.Finish();
    EXPECT_EQ(exitCode, 0);
    const std::vector<std::string> answers = Lines(output);
    // Stops the test here if the numbers differ, since the loop finds each command by the index of
    // its answer. With 14 refused lines, answer 14 belongs to the first of the good ones.
    ASSERT_EQ(answers.size(), refused.size() + taken.size()) << output;
    for (size_t index = 0; index < answers.size(); ++index) {
        const bool refuses = index < refused.size();
        const std::string& command = refuses ? refused[index] : taken[index - refused.size()];
        EXPECT_THAT(answers[index], StartsWith(refuses ? R"({"ok":false,"error":)" : R"({"ok":true)")) << command;
    }
    const Json bike = Json::Parse(answers.back(), "state")["bike"];
    EXPECT_NEAR(bike["yaw"].AsFloat(), -90, 5);
    EXPECT_GT(bike["speed"].AsFloat(), 20);
}

/// The driver, beside a copy of the content whose config/physics has one value replaced.
struct FaultyTuning {
    FaultyTuning(std::string_view sound, std::string_view faulty) {
        fs::create_directories(folder.Path() + "/share");
        fs::copy(BuiltProgram("brakvel-drive"), folder.Path());
        // The copy has the program beside a share folder of its own, so the value can be changed
        // without touching the shipped content.
        fs::copy(fs::path(ShippedContentFolder()).parent_path(), folder.Path() + "/share/brakvel",
                 fs::copy_options::recursive);
        const std::string file = "share/brakvel/content/config/physics.json";
        std::string text = folder.Read(file);
        // The text to replace must occur in the file: if find comes back with nothing, replace
        // throws and the test fails.
        text.replace(text.find(sound), sound.size(), faulty);
        folder.Write(file, text);
    }

    TemporaryFolder folder;
};

TEST(HostileUse, AFaultyTuningValueStopsTheLaunchWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("subSteps": 2)", R"("subSteps": 0)"},
        {R"("iterations": 12)", R"("iterations": 1000000)"},
        {"-9.81", "-1e30"},
    };
    for (const auto& [sound, faulty] : cases) {
        const FaultyTuning tuning(sound, faulty);
        const std::string data = tuning.folder.Path() + "/data";
        Process driver({tuning.folder.Path() + "/brakvel-drive", "--data-dir", data, "--scene", "ProvingGround"});
        driver.Send("step 1\nstate\n");
        const auto [exitCode, output] = driver.Finish();
        EXPECT_EQ(exitCode, 1) << faulty;
        EXPECT_THAT(output, HasSubstr("share/brakvel/content/config/physics.json:")) << faulty;
        // The message is the only line, so neither of the two commands was answered.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace brakvel
