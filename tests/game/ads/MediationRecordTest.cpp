/*
 * Checks how the mediation record is chosen, read, stored and written to the log, and how an ad
 * unit is picked by its floor. The record tests feed texts through the remote setting or the
 * preferences, start the services, and look at which unit was asked for and what was saved or
 * logged. Preferences must be filled before the first run, because the record is settled as the
 * services start.
 */
#include "AdsWorld.h"
#include "engine/storage/Preferences.h"
#include "game/ads/Floors.h"
#include "game/launch/RecordText.h"

namespace brakvel {

TEST(MediationRecord, ComesFromTheRemoteTextElseTheStoredOneElseTheDefault) {
    const std::string stored = R"({"IdFA": "stored"})", remote = R"({"IdFA": "remote"})";
    // An empty text or "null" from remote falls through to the stored record, and with nothing
    // stored to the default. A broken remote text does not fall through: no unit is asked for, but
    // the stored record is kept. A good remote text replaces the stored one.
    const struct {
        std::string remote, stored, unitAskedFor, storedAfterwards;
    } cases[] = {{"", "", "max-fa", ""},
                 {"", stored, "stored", stored},
                 {"null", stored, "stored", stored},
                 {remote, stored, "remote", remote},
                 {"{\"IdFA\"", stored, "", stored},
                 {"", "[", "", "["}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.remote + " over " + example.stored);
        // The record travels as text inside the outer settings. Dump quotes and escapes it, so
        // even a broken record leaves the settings valid.
        ServicesWorld s(Format(R"({{"remote": {{"my_mediation": {}}}}})", Json(example.remote).Dump()));
        Preferences& preferences = s.world.Use<Preferences>();
        if (!example.stored.empty()) preferences.SetString("data_adsconfig_default", example.stored);
        s.Run(1);
        const auto units = s.Requested("max", "interstitial");
        EXPECT_EQ(units.empty() ? "" : units[0], example.unitAskedFor);
        EXPECT_EQ(preferences.GetString("data_adsconfig_default"), example.storedAfterwards);
        // Holds for the broken records too, so a bad text cannot hold up the start.
        EXPECT_TRUE(AdsControl::Instance->IsLoadOpenAdsDone());
    }
}

TEST(MediationRecord, IgnoresCaseUnknownKeysAndNulls) {
    // The null list and the unknown key must not make the whole record fail, and names match in
    // any case at the nested level as well.
    const auto record = TryParseRecord<DataAdsMediationConfig>(
        R"({"typemediation": 1, "IDFA": "a", "Colour": 3, "ListIDAddValueFA": null, "benchmarkFA": {"id": "b"}})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TypeMediation, 1);
    EXPECT_EQ(record->IdFA, "a");
    EXPECT_EQ(record->BenchmarkFA.Id, "b");
}

TEST(MediationRecord, KeepsItsKeyOutOfTheLogAndTheEventsButNotOutOfTheSave) {
    AdsWorld ads;
    EXPECT_EQ(ads.log.Count("secret-key"), 0);
    EXPECT_EQ(ads.log.Count(R"(init xong adscontrol {"MaxSDKKey":"***","IdFA":"maxFa")"), 1);
    EXPECT_THAT(ads.Read("events.jsonl"), testing::Not(testing::HasSubstr("secret-key")));
    // The saved copy needs the real key, because a later start may have to read its record from
    // there.
    EXPECT_THAT(ads.world.Use<Preferences>().GetString("data_adsconfig_default"), testing::HasSubstr("secret-key"));
}

// The reader takes the name in any case and with any of its letters escaped; the key is hidden however it is spelt.
// A text that the reader refuses is told only by its size.
TEST(MediationRecord, HidesItsKeyHoweverItsNameIsSpelt) {
    const struct {
        const char* record;
        bool isSound;
    } cases[] = {
        {R"({"maxsdkkey": "secret-key"})", true},
        {R"({"MAXSDKKEY" : "secret-key", "IdFA": "a"})", true},
        {R"({"MaxSDK\u004bey": "secret-key"})", true},
        {R"({"\u006D\u0061\u0078\u0053\u0044\u004B\u004B\u0065\u0079": "secret\u002dkey"})", true},
        {R"({"IdFA": "a", "MaxSDKKey": "secret-key-1", "maxSdk\u004Bey": "secret-key-2"})", true},
        {R"({"MaxSDK\u004bey": "secret-key", "IdFA": )", false},
        {R"({"MaxSDK\u004bey": "secret-key", "IdFA": "\q"})", false},
        {R"("{\"MaxSDKKey\": \"secret-key\", \"IdFA\": \"a\"}")", false},  // encoded twice
        {R"(["{\"MaxSDKKey\": \"secret-key\"}"])", false},
        {R"({"MaxSDKKey": "secret-key", "IdFA": 5})", false},
    };
    for (const auto& [record, isSound] : cases) {
        SCOPED_TRACE(record);
        const auto parsed = TryParseRecord<DataAdsMediationConfig>(record);
        // Refusal covers the whole record: in the last row the key is fine, but a number in a text
        // field makes the parse return nothing.
        ASSERT_EQ(parsed && parsed->MaxSDKKey.starts_with("secret-key"), isSound);

        ServicesWorld s(Format(R"({{"remote": {{"my_mediation": {}}}}})", Json(record).Dump()));
        s.Run(1);
        // Searches for the first part of the key only, so a key logged with its hyphen still
        // escaped is found too.
        EXPECT_EQ(s.log.Count("secret"), 0);
        EXPECT_EQ(s.log.Count(R"(":"***")"), isSound ? 2 : 0);  // the text as it came, and once it was taken
        EXPECT_EQ(s.log.Count("My_mediation (a faulty record of"), isSound ? 0 : 1);
        EXPECT_THAT(s.Read("events.jsonl"), testing::Not(testing::HasSubstr("secret")));
    }
}

TEST(Floors, TheLowestThatReachesTheTargetIsChosenUnlessTheBenchmarkDoes) {
    const std::vector<StructID> floors = SortedByFloor({{"8", 8}, {"1", 1}, {"5", 5}, {"3", 3}});
    // The sorted floors are 1, 3, 5 and 8. A target of 4.5 takes 5, an exact 3 takes 3, and 9.5 is
    // above them all and falls back to the highest, 8. A benchmark of 6 wins for 4.5 but is too
    // low for 7, which takes 8. The benchmark of -1 is passed over even though it reaches -2.
    const struct {
        double target;
        StructID benchmark;
        const char* chosen;
    } cases[] = {{4.5, {}, "5"},     {3, {}, "3"},         {9.5, {}, "8"},     {4.5, {"b", 6}, "b"},
                 {7, {"b", 6}, "8"}, {-2, {"b", -1}, "1"}, {4.5, {"", 6}, "5"}};
    for (const auto& example : cases)
        EXPECT_EQ(ChooseFloor(floors, example.target, &example.benchmark)->Id, example.chosen) << example.target;
    // With no floors and no benchmark there is nothing to choose, so callers must be ready for a
    // null result.
    EXPECT_EQ(ChooseFloor({}, 1), nullptr);
}

}  // namespace brakvel
