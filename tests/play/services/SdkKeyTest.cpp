#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "support/Process.h"

namespace brakvel {

using testing::HasSubstr;
using testing::Not;

// The record spells the key's name with an escape, which the reader takes as it takes the plain name.
TEST(SdkKey, StaysOutOfTheLogFileStandardErrorAndTheEvents) {
    const TemporaryFolder folder;
    const std::string record = R"({"TypeMediation": 1, "MaxSDK\u004bey": "secret-key", "IdFA": "maxFa"})";
    const std::string services = folder.Write(
        "services.json", Format(R"({{"remote": {{"my_mediation": {}, "isWaitOpen": 0}}}})", Json(record).Dump()));
    Process game({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--services", services},
                 folder.Path() + "/errors");
    game.Send("step 4\n");
    EXPECT_THAT(game.ReadLine(), HasSubstr(R"("ok":true)"));
    EXPECT_EQ(game.Finish().exitCode, 0);

    for (const char* file : {"errors", "game.log"})
        EXPECT_THAT(folder.Read(file), HasSubstr(R"(init xong adscontrol {"TypeMediation":1,"MaxSDKKey":"***")"))
            << file;
    EXPECT_THAT(folder.Read("events.jsonl"), HasSubstr(R"("name":"initialize")"));
    for (const char* file : {"errors", "game.log", "events.jsonl"})
        EXPECT_THAT(folder.Read(file), Not(HasSubstr("secret"))) << file;
}

}  // namespace brakvel
