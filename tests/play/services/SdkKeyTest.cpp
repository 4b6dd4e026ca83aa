#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/CountOf.h"
#include "support/Process.h"

namespace brakvel {

using testing::HasSubstr;
using testing::Not;

namespace {

std::string ServicesWith(const std::string& record) {
    return Format(R"({{"remote": {{"my_mediation": {}, "isWaitOpen": 0}}}})", Json(record).Dump());
}

}  // namespace

// The key stands in a record that the reader takes (with its name spelt with an escape, which the reader takes as it
// takes the plain name), in one that it refuses, and in a services file that breaks off inside it, at launch or in play
// as an editor saves it half-written.
TEST(SdkKey, StaysOutOfTheLogFileStandardErrorAndTheEvents) {
    const std::string record = R"({"TypeMediation": 1, "MaxSDK\u004bey": "secret-key", "IdFA": "maxFa"})";
    const std::string brokenOff = R"({"remote": {"my_mediation": {"MaxSDKKey": "secret-key)";
    const std::string brokenWhere =
        "services.json:1: column 53: syntax error while parsing value - invalid string: "
        "missing closing quote";
    const struct {
        std::string services, inPlay;
        std::string told;  ///< in standard error, and in the log file of a game that launched
    } cases[] = {
        {ServicesWith(record), "", R"(init xong adscontrol {"TypeMediation":1,"MaxSDKKey":"***")"},
        {ServicesWith(Json(record).Dump()), "",
         Format("My_mediation (a faulty record of {} bytes)", Json(record).Dump().size())},
        {brokenOff, "", brokenWhere},
        {ServicesWith(record), brokenOff, brokenWhere},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.services + " then " + example.inPlay);
        const TemporaryFolder folder;
        const std::string services = folder.Write("services.json", example.services);
        Process game({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--services", services},
                     folder.Path() + "/errors");
        const bool launches = example.services != brokenOff;
        game.Send("step 4\n");
        EXPECT_EQ(game.ReadLine().find(R"("ok":true)") != std::string::npos, launches);
        if (!example.inPlay.empty()) {
            folder.Write("services.json", example.inPlay);
            game.Send("step 1\naway\nback\nstep 1\naway\nback\nstep 1\n");
            for (int answer = 0; answer < 7; ++answer) EXPECT_THAT(game.ReadLine(), HasSubstr(R"("ok":true)"));
        }
        EXPECT_EQ(game.Finish().exitCode == 0, launches);

        const std::vector<std::string> logs =
            launches ? std::vector<std::string>{"errors", "game.log"} : std::vector<std::string>{"errors"};
        for (const std::string& file : logs) {
            EXPECT_THAT(folder.Read(file), HasSubstr(example.told)) << file;
            EXPECT_EQ(CountOf(folder.Read(file), "The services keep their settings"), example.inPlay.empty() ? 0 : 1);
        }
        EXPECT_EQ(folder.Read("events.jsonl").find(R"("name":"initialize")") != std::string::npos, launches);
        for (const char* file : {"errors", "game.log", "events.jsonl"})
            EXPECT_THAT(folder.Read(file), Not(HasSubstr("secret"))) << file;
    }
}

}  // namespace brakvel
