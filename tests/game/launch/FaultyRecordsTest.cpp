/*
 * Feeds randomly damaged remote configuration to the ad, garage and money code and checks that the
 * game is neither left stuck nor given an impossible balance. WithOddValues swaps values inside
 * sound JSON, and Spoiled prints the result and sometimes breaks the text as well, so both parsing
 * and the handling of values are put to the test. The random generators have fixed seeds, so a
 * failing round can be repeated.
 */
#include "engine/storage/Preferences.h"
#include "game/ads/AdsControl.h"
#include "game/ads/AdsManager.h"
#include "game/ads/NativeAdmobManager.h"
#include "game/launch/RemoteConfigController.h"
#include "game/run/Money.h"
#include "support/Play.h"
#include "support/ServicesWorld.h"

namespace brakvel {

namespace {

constexpr const char* mediation = R"({"TypeMediation": 0, "TypeOpenAds": 1, "IdFA": "fa", "IdRW": "rw", "IdBN": "bn",
    "IdOpenAdsAdmob": "oa", "IdBNAdmob": "b", "ValueAdd": 0.5, "TimeDelayLoad": 1, "TimeDelayReload": 2, "MaxSDKKey": "k",
    "ListIDAddValueFA": [{"Id": "a", "Value": 5}, {"Id": "b", "Value": 1}], "BenchmarkRW": {"Id": "c", "Value": 20},
    "DataAdmobAutoFloorRW": {"ListManualID": [{"Id": "d", "Value": 3}], "IdHi": "e", "IdMe": "f"}})";
constexpr const char* placements =
    R"({"ConfigBanner": {"IsShow": true}, "StructAds": {"btnReset": {"IsShow": true, "TimeShow": 0}}})";
constexpr const char* native = R"({"IsEnable": true, "TimeDestroy": 0, "ListId": ["x", "y"]})";
constexpr const char* money = R"({"startMoney": 500, "bikesMoney": [1], "firstDayMoney": 100, "unlockMapMoney": 50})";
constexpr const char* bikes = R"({"BikeList": [{"Name": "Comet", "Speed": 1, "Des": "Fast", "price": 10, "isRW": false},
    {"Name": "Zipper", "price": 20, "isDefault": true}]})";

/// Puts odd values in place of some, at any depth.
Json WithOddValues(const Json& sound, Random& random) {
    static const Json odd =
        Json::Parse(R"([null, true, 0, 1, 2, -1, 0.5, 1e300, -1e300, 3e9, "", "1", [], [null], {}])", "odd");
    // Each value, the outermost included, has a 6% chance of being replaced whole, and nothing
    // below a replaced one is visited. A record of ten plain values comes through untouched about
    // half the time (0.94 to the power of 11).
    if (random.Chance(0.06f)) return random.Pick(odd.Items());
    // A list starts empty because its items are appended, while a record starts as a copy whose
    // keys are overwritten. The loops read from sound, so changing the copy does not disturb them.
    Json changed = sound.IsList() ? Json::List() : sound;
    if (sound.IsRecord())
        for (const auto& [key, value] : sound.Members()) changed.Set(key, WithOddValues(value, random));
    if (sound.IsList())
        for (const Json& item : sound.Items()) changed.Append(WithOddValues(item, random));
    return changed;
}

std::string Spoiled(const char* sound, Random& random) {
    std::string text = WithOddValues(Json::Parse(sound, "sound"), random).Dump();
    const int place = random.Range(0, static_cast<int>(text.size()));
    // Range leaves out its upper bound, so three outcomes in ten damage the text: it is cut short,
    // has one byte replaced, or gets 5000 opening brackets that would nest a recursive parser very
    // deeply. The other seven keep it valid JSON.
    switch (random.Range(0, 10)) {
        case 0: return text.substr(0, place);
        case 1: return text.replace(place, 1, 1, static_cast<char>(random.Range(0, 256)));
        case 2: return text.insert(place, std::string(5000, '['));
        default: return text;
    }
}

}  // namespace

TEST(FaultyRecords, NeverBreakTheAdLayerWhichRecoversWithASoundOne) {
    // Ads load without delay and last 0.1, so the short runs in each round are long enough for one
    // to be shown and to finish.
    ServicesWorld s(R"({"ads": {"latency": 0, "startLatency": 0, "duration": 0.1}})");
    s.Run(0.1f);
    AdsControl& facade = *AdsControl::Instance;
    AdsManager& policy = *AdsManager::instance;
    Random random(7);
    for (int round = 0; round < 400; ++round) {
        RemoteConfigController::instance->ads_config_native = Spoiled(native, random);
        const std::string text = Spoiled(mediation, random);
        SCOPED_TRACE(text.substr(0, 600));
        // The result is dropped, since the call only has to survive the text.
        WithSdkKeyMasked(text);
        facade.ReInitAllData(text);
        policy.InitDataStructAds(Spoiled(placements, random));
        s.Run(0.1f);

        facade.NativeAdmobManager()->CallWhenDestroyNative(true);
        policy.ShowBanner();
        random.Chance(0.5f) ? facade.ShowFAAds() : facade.ShowReward();
        s.Run(0.2f);
        // A spoiled configuration may lead to no ad at all, so the button is tapped only when it
        // can be reached.
        if (s.CanReach("closeAd")) s.Tap("closeAd");
        s.Run(0.05f);
        // Whatever the configuration was, no round may leave the game paused or an ad on screen,
        // as the next round carries on in the same world.
        ASSERT_FALSE(s.world.IsPaused() || s.world.FindNamed("AdShowing"));
    }

    // The same objects have been through all 400 rounds, so a reward ad being ready now shows that
    // no earlier record left lasting damage.
    facade.ReInitAllData(mediation);
    facade.ReInitMediation();
    s.Run(1);
    EXPECT_TRUE(facade.CheckRW());
}

TEST(FaultyRecords, NeverBreakTheGarageOrTheBalance) {
    Play play({.scene = "Gara"});
    Random random(11);
    for (int round = 0; round < 40; ++round) {
        RemoteConfigController& remote = *RemoteConfigController::instance;
        remote.money_values = Spoiled(money, random);
        remote.dataBike = Spoiled(bikes, random);
        SCOPED_TRACE(remote.money_values.substr(0, 200) + remote.dataBike.substr(0, 300));
        // A balance or first day saved in one round would otherwise carry over into the next and
        // hide the effect of the new start values.
        for (const char* key : {"Money", "FIRST_PLAY_DATE_KEY"}) play.GetWorld().Use<Preferences>().Delete(key);
        play.GetWorld().scenes.Open("Gara");
        play.Step(0.3f);
        play.Tap("claim");
        play.Tap("nextBike");
        const float balance = Money::instance->money;
        // The odd values include 1e300, which is beyond the range of a float, and negative
        // numbers, so both halves of the check have something to catch.
        ASSERT_TRUE(std::isfinite(balance) && balance >= 0) << balance;
    }
}

}  // namespace brakvel
