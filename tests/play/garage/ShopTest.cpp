/*
 * Plays the garage's shop: buying, selling and recolouring, with money or with ads, and what of it
 * survives a restart. Most steps tap the real buttons, while some call GaraManager directly to
 * reach a purchase or sale that the screen would not offer. Results are read from the stored
 * preferences, the cards of the list and the shared materials of the bike. Bikes or colours that
 * are merely looked at have to be undone, so the order of the taps matters.
 */
#include <filesystem>

#include "GaragePlay.h"
#include "engine/render/Material.h"
#include "game/garage/BikeItemUI.h"
#include "game/garage/ChooseBike.h"
#include "game/run/MotoInstance.h"

namespace brakvel {
namespace {

/// The Comet comes last, because the bikes that the list leaves out go before it.
std::string CometOnSale() {
    // Json makes a string value of this text, so Dump quotes and escapes it, and dataBike arrives
    // as text that holds JSON. Listing in the remote list tests passes an object instead, so both
    // forms are covered.
    const Json list = R"({"BikeList": [{"Name": "Comet", "price": 1500, "Des": "On sale"}]})";
    return R"({"remote": {"dataBike": )" + list.Dump() + "}}";
}

// Reads the material that the garage paints by loading it again, and so relies on the resources
// handing out the shared one and not a fresh copy.
Color Paint(Play& play) { return play.GetWorld().resources.Load<Material>("materials/bike#paint")->color; }
// The neon colour is the emission of its material, which has to be set for this to work.
Color Neon(Play& play) { return play.GetWorld().resources.Load<Material>("materials/bike#neon")->emission.value(); }
bool ListShowsOwned(size_t position) { return GaraManager::Instance->chooseBike->bikeItemUIs.at(position)->isUnlock; }

TEST(GarageShop, ABoughtAndRecolouredBikeIsRiddenAndIsThereAfterARestart) {
    Play play(InGarage(5000));
    const float price = BikeAt(1).price;
    TapAll(play, {"bikes", "bike1", "buy", "GaraManager.BuyMoto"});
    EXPECT_EQ(Balance(play), 5000 - price);
    EXPECT_TRUE(ListShowsOwned(1));
    EXPECT_EQ(play.Pref("FirstBuy"), Json(1));

    TapAll(play, {"back", "riders", "rider3", "done", "customise", "item2", "buyItem", "GaraManager.BuyUpgrade"});
    // The light has to be bought before the ride, and the ride stores the chosen bike and rider
    // for the restart below.
    TapAll(play, {"lightTab", "item3", "buyItem", "GaraManager.BuyUpgrade", "back", "ride", "modeCareer"});
    // Waits for the bike as well as the scene, because the checks that follow read through its
    // instance.
    ASSERT_TRUE(play.Until([&] { return play.Scene() == "Free 1" && MotoInstance::instance; }, 10));
    EXPECT_EQ(MotoInstance::instance->GetObject().Name(), "Zipper");
    EXPECT_EQ(MotoInstance::instance->riderNow->Name(), "Rider3");
    EXPECT_EQ(MotoInstance::instance->colorMaterial->color, (Color{1, 0, 0}));

    play.Restart({.scene = "Gara"});
    // The balance was 5000 less the price after the bike; the paint and the light together took
    // another 1000.
    EXPECT_EQ(Balance(play), 4000 - price);
    EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(1));
    EXPECT_EQ(play.Get("GaraManager.riderIndex"), Json(3));
    EXPECT_TRUE(play.CanReach("ride"));
    EXPECT_EQ(Paint(play), (Color{1, 0, 0}));
    EXPECT_EQ(Neon(play), (Color{1, 0.4f, 0.7f}));
}

TEST(GarageShop, ABikeBoughtAfterTheSaveWasDeletedIsThereAfterARestart) {
    Play play(InGarage(5000));
    const float price = BikeAt(1).price;
    // Deleted while the game is running, so the next write cannot just add the changed keys to an
    // existing file but has to bring back all of them.
    std::filesystem::remove(play.folder.Path() + "/save.db");
    TapAll(play, {"bikes", "bike1", "buy", "GaraManager.BuyMoto"});
    play.Step(1);
    EXPECT_FALSE(play.Shows("PROGRESS NOT SAVED"));

    play.Restart({.scene = "Gara"});
    EXPECT_EQ(Balance(play), 5000 - price);
    EXPECT_EQ(play.Pref("Bike1"), Json(1));
    EXPECT_EQ(play.Pref("Tut"), Json(1)) << "what had not changed since the launch is kept too";
}

TEST(GarageShop, ARemotePriceIsPaidOnceAndHalfOfItComesBackOnce) {
    Play play(InGarage(1500, {}, CometOnSale()));
    // From position 0 the arrow wraps round to the end of the list, where Comet stands.
    play.TapWhenReady("previousBike");
    EXPECT_TRUE(play.Shows("Comet") && play.Shows("On sale") && play.Shows("Buy for $1500"));
    EXPECT_FALSE(play.CanReach("ride"));
    // Called without its button, on a bike that is not owned: it must neither pay nor take
    // anything.
    GaraManager::Instance->SellMoto();
    EXPECT_EQ(Balance(play), 1500);

    TapAll(play, {"buy", "GaraManager.BuyMoto"});
    EXPECT_EQ(Balance(play), 0);
    play.TapWhenReady("sell");
    EXPECT_TRUE(play.Shows("750.0"));
    play.TapWhenReady("GaraManager.SellMoto");
    GaraManager::Instance->SellMoto();  // a second finger
    EXPECT_EQ(Balance(play), 750);
    EXPECT_TRUE(play.Pref("Bike7").IsNull());

    // The 750 from the sale is half the price of 1500, so buying again leads to the money popup
    // and changes nothing.
    TapAll(play, {"buy", "GaraManager.BuyMoto"});
    EXPECT_TRUE(play.CanReach("Money.CloseHettien"));
    EXPECT_EQ(Balance(play), 750);
    EXPECT_TRUE(play.Pref("Bike7").IsNull());
}

TEST(GarageShop, WhatIsOwnedIsNotChargedForAgain) {
    Play play(InGarage(50000, {"Bike1=1", "IndexMoto=1"}));
    // Calling the methods directly passes over the buttons, so the methods themselves have to
    // notice that the bike and the upgrade are already owned.
    GaraManager::Instance->BuyMoto();
    play.TapWhenReady("customise");
    GaraManager::Instance->BuyUpgrade();
    EXPECT_EQ(Balance(play), 50000);
}

TEST(GarageShop, ABikeBoughtByTheArrowsUnlocksItsOwnCardAndALockedOneLeavesTheStandWithTheList) {
    Play play(InGarage(50000, {"Bike1=1", "IndexMoto=1"}));
    TapAll(play, {"bikes", "bike3", "back"});
    // The locked bike 3 gives way to bike 0 and not to bike 1, which stood there before the list
    // was opened.
    EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(0));
    TapAll(play, {"nextBike", "nextBike", "buy", "GaraManager.BuyMoto", "bikes"});
    EXPECT_TRUE(ListShowsOwned(2));
    // Bike 3 was the last one picked in the list, so its card would open here if the purchase went
    // by that pick and not by the bike on the stand.
    EXPECT_FALSE(ListShowsOwned(3));
    play.TapWhenReady("back");
    EXPECT_EQ(play.Get("GaraManager.motoIndex"), Json(2));
    EXPECT_EQ(play.Pref("IndexMoto"), Json(1)) << "only riding stores the choice";
    // The stand showed bikes 1, 3, 0, 1 and 2 in turn, which is four different ones; bike 1 has to
    // be reused when it comes round again.
    EXPECT_EQ(play.GetWorld().FindAll<MotoInstance>(true).size(), 4u) << "each bike is made once";
}

TEST(GarageShop, TheRewardBikeCostsAWholeAd) {
    Play play(InGarage(0, {"IndexMoto=5"}));
    EXPECT_FALSE(play.CanReach("buy"));
    play.Step(3);
    // Skipping the ad closes it early, which must not give the bike.
    TapAll(play, {"buyWithAd", "skipAd"});
    play.Step(1);
    EXPECT_TRUE(play.Pref("Bike5").IsNull());
    WatchAd(play, "buyWithAd");
    EXPECT_EQ(play.Pref("Bike5"), Json(1));
    EXPECT_TRUE(play.CanReach("ride"));
}

TEST(GarageShop, AdsMakeUpWhatIsMissingForABike) {
    Play play(InGarage(0, {"IndexMoto=1"}));
    WatchAd(play, "addMoney");
    EXPECT_EQ(Balance(play), 600);
    // The 600 from the first ad does not reach the price, so the confirmation leads to the money
    // popup and its own ad.
    TapAll(play, {"buy", "GaraManager.BuyMoto"});
    WatchAd(play, "Money.ButtonWatchAdd");
    // The confirmation is still open beneath the money popup, so it is tapped again without "buy"
    // first.
    play.TapWhenReady("GaraManager.BuyMoto");
    // The second ad added 1500, so 600 became 2100, which has to cover the price.
    EXPECT_EQ(Balance(play), 2100 - BikeAt(1).price);
    EXPECT_TRUE(play.CanReach("ride"));
}

TEST(GarageShop, AColourThatIsOnlyTriedOnComesOffAgain) {
    // Colour 4 and decor 2 are owned, while the chosen colour 99 does not exist and has to fall
    // back to white.
    Play play(InGarage(0, {"indexColor4=1", "indexColor=99", "indexDecor2=1"}));
    TapAll(play, {"customise"});
    EXPECT_EQ(Paint(play), white);
    // Colour 4 is owned and so becomes the choice; colour 6 is not and is only tried on, which
    // still paints the bike blue.
    TapAll(play, {"item4", "item6"});
    EXPECT_EQ(Paint(play), (Color{0, 0, 1}));
    EXPECT_TRUE(play.CanReach("buyItem"));

    TapAll(play, {"lightTab", "item4"});
    // Changing the tab takes the blue off again and returns to the owned green.
    EXPECT_EQ(Paint(play), (Color{0, 1, 0}));
    EXPECT_EQ(Neon(play), (Color{0, 1, 0}));
    EXPECT_TRUE(play.CanReach("buyItem")) << "each tab has its own purchases";

    // Decor 2 is owned and is kept, whereas the light that was tried on must be gone once the
    // panel has been left and opened again.
    TapAll(play, {"decorTab", "item2", "back", "customise"});
    EXPECT_EQ(play.Get("UpgradeManager.currentState"), Json("color"));
    EXPECT_EQ(Paint(play), (Color{0, 1, 0}));
    EXPECT_EQ(Neon(play), white);
    EXPECT_EQ(play.Pref("indexColor"), Json(4));
    EXPECT_EQ(play.Pref("indexLedColor"), Json(0));
    EXPECT_EQ(play.Pref("indexDecor"), Json(2));
}

}  // namespace
}  // namespace brakvel
