/*
 * Tests the local providers through small worlds without a full game: when answers arrive, how ads
 * count time, what survives a launch, how faulty settings are told, and how the event log copes
 * with its cap and with failed writes. Time moves only through `Run`, so each expected number
 * follows from the seconds run before it.
 */
#include <filesystem>

#include "engine/input/Presence.h"
#include "services/Analytics.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/MaxSdk.h"
#include "services/Reachability.h"
#include "services/local/EventLog.h"
#include "services/local/LocalServices.h"
#include "services/local/Mailbox.h"
#include "support/FullDisk.h"
#include "support/ServicesWorld.h"

namespace brakvel {

// The frame count goes on during the pause: the paused second uses up frames 1 to 60, so the first
// answer comes in 61. The one posted from inside it must wait for 62, not run in the same frame.
TEST(LocalServices, AnswersComeInALaterFrameAndNeverToAPausedApp) {
    TestWorld t;
    Mailbox& mailbox = t.world.Use<Mailbox>();
    std::vector<int64_t> frames;
    mailbox.Post(0, [&] {
        frames.push_back(t.world.time.frame);
        mailbox.Post(0, [&] { frames.push_back(t.world.time.frame); });
    });
    t.world.SetPaused(true);
    t.Run(1);
    t.world.SetPaused(false);
    t.Run(1);
    EXPECT_THAT(frames, testing::ElementsAre(61, 62));
}

// The ad has 1 + 3 = 4 seconds in the foreground at the first check and 5.2 at the second. Were
// the 10 seconds away counted, the close button would already be there at the first.
TEST(LocalServices, ARewardedAdDoesNotRunDownInTheBackground) {
    ServicesWorld s;
    s.Run(1);
    s.world.Use<MaxSdk>().ShowRewardedAd("max-rw");
    s.Run(1);
    s.world.Use<Presence>().Leave(&s);
    s.Run(10);
    s.world.Use<Presence>().Return(&s);
    s.Run(3);
    EXPECT_FALSE(s.CanReach("closeAd"));
    s.Run(1.2f);
    EXPECT_TRUE(s.CanReach("closeAd"));
}

TEST(LocalServices, ActivatedValuesOutliveTheLaunchUnlessTheirFileIsDamaged) {
    const TemporaryFolder folder;
    // Each call is a launch on the same folder. The short run lets the fetch be answered before
    // its values are activated.
    const auto valueAfterLaunch = [&](std::string_view settings) {
        TestWorld t(folder.Path());
        ProvideLocalServices(t.world, folder.Write("services.json", settings));
        FirebaseRemoteConfig& remote = t.world.Use<FirebaseRemoteConfig>();
        remote.FetchAsync({}, {});
        t.Run(0.1f);
        remote.ActivateAsync();
        return remote.GetValue("key").StringValue;
    };
    EXPECT_EQ(valueAfterLaunch(R"({"remote": {"key": "kept"}})"), "kept");
    EXPECT_EQ(valueAfterLaunch(R"({"online": false})"), "kept");
    // Cuts the stored JSON off inside its string. The launch must go on without the value.
    folder.Write("remote-config.json", R"({"key": "ke)");
    EXPECT_EQ(valueAfterLaunch(R"({"online": false})"), "");
}

TEST(LocalServices, FaultySettingsStopTheLaunchButNotARunningGame) {
    EXPECT_THROW(ServicesWorld(R"({"ads": {"fil": false}})"), ContentError);
    ServicesWorld s(R"({"online": false})");
    // Each text stands for three requests. A fault is told once, until the file is sound again or faulty elsewhere.
    const struct {
        const char* text;
        // A running total: the repeated "{" adds nothing, the other fault makes 2, and "{" makes 3
        // because sound settings came between.
        int told;
    } texts[] = {{"{", 1},
                 {"{", 1},
                 {R"({"remote": {"my_mediation": {"MaxSDKKey": "SECRET123)", 2},
                 {R"({"online": false})", 2},
                 {"{", 3}};
    for (const auto& [text, told] : texts) {
        // Written directly, since `Change` would have to parse the text first.
        s.Write("services.json", text);
        for (int request = 0; request < 3; ++request) EXPECT_FALSE(s.world.Use<Reachability>().IsReachable());
        EXPECT_EQ(s.log.Count("services.json"), told) << text;
    }
    // The cut-off text is 52 characters long, so the fault is placed at its end. The message must
    // not quote the text, which can hold keys.
    EXPECT_EQ(s.log.Count("services.json:1: column 52: syntax error while parsing value - invalid string: missing "
                          "closing quote"),
              1);
    EXPECT_EQ(s.log.Count("SECRET"), 0);
}

TEST(LocalServices, TheEventLogIsCappedAndKeepsTheNewest) {
    ServicesWorld s;
    for (int count = 0; count < 3000; ++count)
        s.world.Use<Analytics>().LogEvent("big", {{"count", count}, {"padding", std::string(1000, 'x')}});
    for (const char* name : {"/events.jsonl", "/events.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(s.Path() + name), EventLog::mostBytes);
    // `Events` reads events.jsonl and not the older file, so the newest event must be in the
    // current one.
    EXPECT_EQ(s.Events("big").back()["count"], 2999);
}

TEST(LocalServices, AnEventAfterAFailedWriteTriesAgain) {
    ServicesWorld s;
    Analytics& analytics = s.world.Use<Analytics>();
    const auto fill = [&](const char* name, int events) {
        for (int count = 0; count < events; ++count)
            analytics.LogEvent(name, {{"count", count}, {"padding", std::string(1000, 'x')}});
    };
    {
        const FullDisk full;
        // At over 1000 bytes an event, fewer than 66 fit into the 64 KiB that `FullDisk` leaves a
        // file, so 150 must run into the limit.
        fill("while full", 150);
    }
    analytics.LogEvent("once there is room", {});
    EXPECT_EQ(s.Events("once there is room").size(), 1u);
    EXPECT_EQ(s.log.Count("Events are no longer kept: "), 1) << "told once, however long it lasts";

    // Events go into the file taken away until it is full; then, with nothing to move, a new one is begun.
    std::filesystem::remove(s.Path() + "/events.jsonl");
    fill("after its removal", 1100);
    // Stops here if nothing was found, as `back()` needs an element.
    ASSERT_FALSE(s.Events("after its removal").empty());
    EXPECT_EQ(s.Events("after its removal").back()["count"], 1099);
}

}  // namespace brakvel
