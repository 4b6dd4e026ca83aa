/*
 * Drives the choice of a game mode, both from the garage and from the map of a run, and checks
 * which scene loads. The Dirt map is locked until it is bought with money or an ad; the unlock is
 * kept in the "Dirt" preference, which the garage card, the map popup and the mode choice of a run
 * all have to follow. Several tests tap the same control twice, since it offers the purchase while
 * the map is locked and loads the map afterwards.
 */
#include "GaragePlay.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"

namespace brakvel {
namespace {

// Plays on until the scene has this name and gives false if the limit runs out first, so that the
// caller decides whether to stop the test.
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
    // The popup was opened twice and closed once without a choice, so a count of one shows that
    // closing it reports nothing.
    EXPECT_EQ(std::ranges::count_if(play.Events(), isPoliceChoice), 1);
}

TEST(ModeChoice, TheDirtMapIsBoughtOnceAndThenLoads) {
    Play play(InGarage(100));
    const float price = Money::instance->moneyValues.unlockMapMoney;
    // A balance of 100 does not cover the price, so the buy button brings up the money popup,
    // which has to be closed, and no unlock is stored.
    TapAll(play, {"ride", "modeDirt", "ChooseModePopup.BtnBuyUnlock", "Money.CloseHettien"});
    EXPECT_TRUE(play.Pref("Dirt").IsNull());

    // The 7 on top of the price makes the balance afterwards show that exactly one price was
    // taken.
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

TEST(ModeChoice, TheMapOfARunOffersTheDirtUnlockUntilItIsBoughtOnAnyWay) {
    const float price = 5000;
    Play play({.scene = "Free 1", .preferences = {"Tut=1", Format("Money={:.1f}", price + 7)}});
    // The test looks for the literal text "5,000" further down, so a changed price should stop it
    // here and not show up as a missing text.
    ASSERT_EQ(Money::instance->moneyValues.unlockMapMoney, price);
    TapAll(play, {"pause", "UiManager.MapBtn"});
    // Found once and kept, which works because the scene stays "Free 1" until after the last look
    // at the lock.
    const Object& lock = *play.GetWorld().FindNamed("PopupMap")->FindBelow("Lock");
    EXPECT_TRUE(lock.IsActive());
    TapAll(play, {"UiManager.ChooseDirt"});
    // Gives a wrongly started load the time to show itself before the scene is compared.
    play.Step(1);
    EXPECT_EQ(play.Scene(), "Free 1") << "the map is not free in a run";
    EXPECT_TRUE(play.Shows("5,000"));
    // Closing the offer must not count as a purchase: the second tap has to bring the offer back.
    TapAll(play, {"ChooseModePopup.BtnCloseUnlock", "UiManager.ChooseDirt"});
    play.Step(1);
    EXPECT_EQ(play.Scene(), "Free 1");

    TapAll(play, {"ChooseModePopup.BtnBuyUnlock"});
    EXPECT_EQ(play.Pref("Dirt"), Json(1));
    EXPECT_EQ(Balance(play), 7);
    EXPECT_FALSE(lock.IsActive());
    TapAll(play, {"UiManager.ChooseDirt"});
    EXPECT_TRUE(Loads(play, "Dirt"));

    // The run is now in the Dirt scene, whose mode choice is another popup instance, so it has to
    // learn of the purchase from what was stored.
    TapAll(play, {"pause", "UiManager.MapBtn", "modes", "modeDirt"});
    play.Step(1);
    EXPECT_FALSE(play.CanReach("ChooseModePopup.BtnBuyUnlock")) << "the mode choice of a run knows it too";
}

TEST(ModeChoice, AnUnlockBoughtInARunOpensTheDirtCardOfTheGarage) {
    // InGarage supplies a finished tutorial and an empty purse; changing its scene starts the
    // player in a run instead.
    PlaySettings settings = InGarage(0);
    settings.scene = "Free 1";
    Play play(settings);
    TapAll(play, {"pause", "UiManager.MapBtn", "UiManager.ChooseDirt"});
    WatchAd(play, "unlockWithAd");
    EXPECT_EQ(play.Pref("Dirt"), Json(1));
    // Closing the map returns to the ride, so the pause menu has to be opened again to reach the
    // garage button.
    TapAll(play, {"UiManager.ClosePopupMap", "pause", "UiManager.GaraBtn"});
    ASSERT_TRUE(Loads(play, "Gara"));
    TapAll(play, {"ride", "modeDirt"});
    EXPECT_TRUE(Loads(play, "Dirt"));
}

TEST(ModeChoice, InARunEveryWayOutLeavesTheRiderRiding) {
    Play play({.scene = "Free 2", .preferences = {"Tut=1"}});
    // The handle turns false once the object it refers to is gone, which tells a loaded scene from
    // a run that simply went on.
    const Handle<GameManager> firstRun = GameManager::Instance;
    // "Free 2" is the police scene, so choosing modePolice there picks the mode already being
    // played. The career choice comes last because it leaves for "Free 1".
    for (const std::string choice : {"ChooseModePopup.Close", "modePolice", "modeCareer"}) {
        SCOPED_TRACE(choice);
        TapAll(play, {"pause", "UiManager.MapBtn", "modes", choice.c_str()});
        play.Step(1);
        EXPECT_EQ(bool(firstRun), choice != "modeCareer") << "only another mode loads a scene";
        // Gaining speed shows that the pause has ended and that the controls reach the bike again,
        // which the scene's name alone would not tell.
        play.Down("forward");
        EXPECT_TRUE(play.Until([&] { return play.Bike().speed > 2; }, 3));
        // Released so that the next round does not start with the throttle still held.
        play.Up("forward");
    }
    EXPECT_EQ(play.Scene(), "Free 1");
}

}  // namespace
}  // namespace brakvel
