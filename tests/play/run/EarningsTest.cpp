/*
 * Rides wheelies with the autopilot on the proving ground and compares the meter's figures with
 * the balance in memory and the one in the preferences. Money counts up in `moneyAdding` while the
 * wheelie lasts and reaches the balance once it ends. The last two tests need no riding: they look
 * at the balance that a scene starts with, from the preferences or from a remote record.
 */
#include "drive/Autopilot.h"
#include "game/run/Money.h"
#include "support/Play.h"

namespace brakvel {
namespace {

class EarningsTest : public testing::Test {
protected:
    // `time` is the meter's running total, so a second call with 8 after one with 4 rides on for 4
    // s more, not 8.
    void HoldWheelie(float seconds) {
        pilot.Hold("W", true);
        ASSERT_TRUE(play.Until(
            [&] {
                pilot.HoldWheelie(35);
                return Money::instance->adding && Money::instance->time >= seconds;
            },
            seconds + 5));
    }

    Play play{{.scene = "ProvingGround", .preferences = {"Tut=1", "Money=1000.0"}}};
    Autopilot pilot{play.GetWorld()};
};

TEST_F(EarningsTest, APoseRaisesTheRateAndTheBalanceOutlastsARestart) {
    HoldWheelie(4);
    play.Tap("skill1");
    HoldWheelie(8);
    // 4 s at 2 and, after the pose, 4 s at 3 make 20.
    EXPECT_NEAR(Money::instance->moneyAdding, 4 * 2 + 4 * 3, 0.15);
    EXPECT_EQ(play.Pref("Money"), Json(1000)) << "nothing is banked before the wheelie ends";

    pilot.ReleaseAll();
    ASSERT_TRUE(play.Until([] { return !Money::instance->adding; }, 3));
    const float balance = Money::instance->money;
    // Slightly above 1000 + 20, as the meter runs on until the front is down.
    EXPECT_NEAR(balance, 1022, 2.5);
    EXPECT_TRUE(play.Shows("$ 1,02"));
    play.Restart({.scene = "ProvingGround"});
    EXPECT_EQ(Money::instance->money, balance);
}

TEST_F(EarningsTest, AResetInMidWheelieBanksItAndStopsTheMeter) {
    HoldWheelie(2);
    play.Tap("UiManager.ShowPause");
    pilot.ReleaseAll();
    play.Step(2);
    play.Tap("UiManager.ResetBtn");
    play.Step(3);
    EXPECT_FALSE(Money::instance->adding || play.CanReach("skill1"));
    // 2 s at 2 on top of the 1000.
    EXPECT_NEAR(play.Pref("Money").AsFloat(), 1004, 0.2);
}

TEST(Money, OneThatWasNeverInitialisedLeavesTheBalanceAlone) {
    Play play({.scene = "ProvingGround", .preferences = {"Money=750.0"}});
    play.GetWorld().scenes.Open("ProvingGround");
    play.GetWorld().scenes.Open("ProvingGround");  // before the first has had a frame
    play.Step();
    EXPECT_EQ(play.Pref("Money"), Json(750));
}

TEST(Money, AFaultyRemoteRecordGivesWayToTheShippedOne) {
    const float shipped = Play({.scene = "ProvingGround"}).Get("Money.money").AsFloat();
    const std::pair<const char*, float> cases[] = {
        {R"({"startMoney": 77, "later": true})", 77},
        {"", shipped},
        {"{\"startMoney\": ", shipped},
        {"[]", shipped},
        {R"({"startMoney": "many"})", shipped},
        {R"({"startMoney": 77, "unlockMapMoney": -1})", shipped},
        {R"({"startMoney": 1e39})", shipped},
    };
    for (const auto& [record, balance] : cases) {
        // The record travels as text inside the JSON, so a broken one leaves the services around
        // it readable.
        const Json remote = Json::Record({{"remote", Json::Record({{"money_values", record}})}});
        Play play({.scene = "ProvingGround", .services = remote.Dump()});
        EXPECT_EQ(Money::instance->money, balance) << record;
    }
}

}  // namespace
}  // namespace brakvel
