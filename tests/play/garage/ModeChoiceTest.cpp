#include "GaragePlay.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

bool Loads(Play& play, std::string_view scene) {
    return play.Until([&] { return play.Scene() == scene; }, 10);
}

TEST(ModeChoice, CanBeClosedAndLoadsThePoliceChase) {
    Play play(InGarage(0));
    TapAll(play, {"ride", "ChooseModePopup.Close", "ride", "modePolice"});
    ASSERT_TRUE(Loads(play, "Free 2"));
    const auto isPoliceChoice = [](const Json& event) {
        return event["name"] == Json("choose_mode") && event["params"].Find("gamemode_police_start");
    };
    EXPECT_EQ(std::ranges::count_if(play.Events(), isPoliceChoice), 1);
}

TEST(ModeChoice, TheDirtMapIsBoughtOnceAndThenLoads) {
    Play play(InGarage(100));
    const float price = Money::instance->moneyValues.unlockMapMoney;
    TapAll(play, {"ride", "modeDirt", "ChooseModePopup.BtnBuyUnlock", "Money.CloseHettien"});
    EXPECT_TRUE(play.Pref("Dirt").IsNull());

    play.Restart(InGarage(price + 7));
    TapAll(play, {"ride", "modeDirt", "ChooseModePopup.BtnBuyUnlock"});
    EXPECT_EQ(Balance(play), 7);
    play.TapWhenReady("modeDirt");
    EXPECT_TRUE(Loads(play, "Dirt"));
}

TEST(ModeChoice, AnAdUnlocksTheDirtMap) {
    Play play(InGarage(0));
    TapAll(play, {"ride", "modeDirt"});
    WatchAd(play, "unlockWithAd");
    EXPECT_EQ(play.Pref("Dirt"), Json(1));
    EXPECT_TRUE(play.CanReach("modeDirt"));
}

}  // namespace
}  // namespace brakvel
