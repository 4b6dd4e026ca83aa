/*
 * Checks how a remote bike list changes the shipped catalogue without confusing what the player
 * owns. Listing builds such a list as the services text of a launch, PositionOf finds where a bike
 * ended up, and OwnedBikes compares the cards with the stored keys. Positions differ from launch
 * to launch, so the tests follow bikes by name and convert to positions only to compare them with
 * the stored index. Restarts without preferences keep the save while the list changes underneath
 * it.
 */
#include "GaragePlay.h"
#include "engine/scene/Fields.h"
#include "game/garage/BikeItemUI.h"
#include "game/garage/ChooseBike.h"
#include "game/run/MotoInstance.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

/// The shipped catalogue as a remote list of these bikes, in this order, with some prices changed.
std::string Listing(const std::vector<std::string>& names, const std::map<std::string, float>& prices = {}) {
    // Loaded once, from a world of its own, so that a list can be built before the Play that will
    // receive it exists.
    static const ListDataBike shipped = TestWorld().world.resources.Load<BikeData>("config/bikes")->RemoteRecord();
    ListDataBike list;
    for (const std::string& name : names) {
        // Each name has to be one from the shipped catalogue, because the result of the search is
        // used without a check.
        list.BikeList.push_back(*std::ranges::find(shipped.BikeList, name, &BikeRemoteData::Name));
        if (prices.contains(name)) list.BikeList.back().price = prices.at(name);
    }
    return R"({"remote": {"dataBike": )" + Write(list).Dump() + "}}";
}

// Puts Ridgeback at position 3, Mudlark at 5 and Sparrow at 7, the positions that the tests below
// count on.
const std::vector<std::string> reversed{"Comet",    "Trident", "Baron",  "Ridgeback",
                                        "Alleycat", "Mudlark", "Zipper", "Sparrow"};

// A name that is not in the list gives the size of the list, which is no bike's position.
int PositionOf(std::string_view name) {
    const std::vector<Bike>& bikes = GaraManager::Instance->data->BikeList;
    return static_cast<int>(std::ranges::find(bikes, name, &Bike::Name) - bikes.begin());
}

/// Which bikes the list and the stored keys show as owned, by the bikes' names: "Sparrow Mudlark".
std::string OwnedBikes(Play& play) {
    // Opens the list and closes it again at the end, so it has to be called while the garage
    // itself is showing.
    play.TapWhenReady("bikes");
    std::string owned;
    for (const Handle<BikeItemUI>& item : GaraManager::Instance->chooseBike->bikeItemUIs) {
        const bool stored = !play.Pref(Format("Bike{}", item->bikeID)).IsNull();
        // The bike with ID 0 may be owned without a stored key; for the others the card and the
        // key have to agree.
        EXPECT_EQ(item->isUnlock, stored || item->bikeID == 0) << item->name;
        // The names come in the order of the cards, which is not that of BikeList: with the
        // reversed list Mudlark stands at 5 and Sparrow at 7, yet "Sparrow Mudlark" is expected.
        if (item->isUnlock) owned += (owned.empty() ? "" : " ") + item->name;
    }
    play.TapWhenReady("back");
    return owned;
}

TEST(GarageRemoteList, ABoughtBikeStaysOwnedAndChosenUnderAnyOrderAndSellsForHalfItsOwnPrice) {
    struct Case {
        const char* title;
        std::string services;
        int position;
        float price;
    };
    // In the partial list the five bikes left out take positions 0 to 4, followed by Comet at 5,
    // Mudlark at 6 and Sparrow at 7.
    const Case lists[] = {Case{"reordered", Listing(reversed, {{"Mudlark", 8000}}), 5, 8000},
                          Case{"partial", Listing({"Comet", "Mudlark", "Sparrow"}, {{"Mudlark", 9000}}), 6, 9000},
                          Case{"shipped", "", 2, 4500}};
    Play play(InGarage(50000));
    // The ride at the end is needed because riding is what stores the chosen bike for the next
    // launch.
    TapAll(play, {"bikes", "bike2", "buy", "GaraManager.BuyMoto", "back", "ride"});
    ASSERT_EQ(BikeAt(2).Name, "Mudlark");

    for (const Case& list : lists) {
        SCOPED_TRACE(list.title);
        // No preferences are given, so the purchase made above has to come from the save.
        play.Restart({.scene = "Gara", .services = list.services});
        ASSERT_EQ(PositionOf("Mudlark"), list.position);
        EXPECT_EQ(play.Get("GaraManager.motoIndex").AsInt(), list.position) << "the bike last ridden";
        EXPECT_EQ(OwnedBikes(play), "Sparrow Mudlark");
        EXPECT_TRUE(play.CanReach("ride"));

        // Taken anew in each round, because a sale and a repurchase together cost half the price.
        const float before = Balance(play);
        TapAll(play, {"sell", "GaraManager.SellMoto"});
        EXPECT_EQ(Balance(play), before + list.price / 2);
        EXPECT_FALSE(play.CanReach("ride"));
        // Buying the bike back leaves it owned for the next round. At a price of 8000 the sale
        // added 4000 and this takes 8000, which ends 4000 below the start.
        TapAll(play, {"buy", "GaraManager.BuyMoto"});
        EXPECT_EQ(Balance(play), before - list.price / 2);
    }

    // A run that opens before any garage does, and so in the catalogue's own order, still brings the bike chosen.
    play.Restart({.scene = "Gara", .services = lists[0].services});
    // The last round ran with Mudlark at 2, so the garage has to rewrite the stored index when the
    // list changes.
    EXPECT_EQ(play.Pref("IndexMoto").AsInt(), 5);
    play.Restart({.scene = "Free 1", .services = lists[0].services});
    ASSERT_TRUE(play.Until([] { return bool(MotoInstance::instance); }, 5));
    // Compared by name, since the index 5 stands for another bike in the catalogue's own order.
    EXPECT_EQ(MotoInstance::instance->GetObject().Name(), "Mudlark");
}

TEST(GarageRemoteList, AnOldSaveIsReadInTheOrderOfItsFirstLaunchAndThenFollowsItsBikes) {
    // The save holds only numbers, so the list of this first launch decides what they mean: 3 is
    // Ridgeback in the reversed order.
    Play play(InGarage(0, {"Bike3=1", "IndexMoto=3"}, Listing(reversed)));
    ASSERT_EQ(PositionOf("Ridgeback"), 3);
    EXPECT_EQ(OwnedBikes(play), "Sparrow Ridgeback");
    EXPECT_EQ(play.Get("GaraManager.motoIndex").AsInt(), 3);

    // The order changes back to the shipped one, and both the ownership and the choice have to
    // move with Ridgeback and not stay at position 3.
    play.Restart({.scene = "Gara"});
    EXPECT_EQ(OwnedBikes(play), "Sparrow Ridgeback");
    EXPECT_EQ(play.Get("GaraManager.motoIndex").AsInt(), PositionOf("Ridgeback"));
    EXPECT_EQ(play.Pref("IndexMoto").AsInt(), PositionOf("Ridgeback"));
}

TEST(GarageRemoteList, IsTakenWhateverTheCaseOfItsKeysAndWhatItLeavesOutIsSaidOnceALaunch) {
    struct Case {
        // The whole services text of the launch, with the list as it would arrive.
        std::string services;
        const char* passedOver;  ///< why the list is not taken
        const char* leftOut;     ///< a bike that the catalogue does not have
    };
    // The first names the default bike without its flag; the others leave the flag to the catalogue.
    for (const Case& test :
         {Case{R"({"remote": {"dataBike": {"BikeList": [{"Name": "Comet", "price": 1},
                                      {"Name": "Sparrow", "isDefault": false}]}}})",
               "it leaves no bike owned from the start", nullptr},
          Case{R"({"remote": {"dataBike": {"BikeList": [{"Name": "Comet", "price": 1}]}}})", nullptr, nullptr},
          Case{R"({"remote": {"dataBike": {"bikelist": [{"name": "Comet", "PRICE": 1}]}}})", nullptr, nullptr},
          Case{R"({"remote": {"dataBike": {"BIKELIST": [{"Name": "Comet", "price": 1}]}}})", nullptr, nullptr},
          Case{R"({"remote": {"dataBike": {"BikeList": [{"Name": "Hornet", "price": 2},
                                      {"Name": "Comet", "price": 1}]}}})",
               nullptr, "Hornet"}}) {
        SCOPED_TRACE(test.services);
        Play play(InGarage(0, {}, test.services));
        // The second visit returns to the garage within the same launch, where the log goes on and
        // the messages must not be written again.
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(visit);
            if (visit > 1) {
                TapAll(play, {"ride", "modeCareer"});
                ASSERT_TRUE(play.Until([&] { return play.Scene() == "Free 1"; }, 10));
                TapAll(play, {"pause", "UiManager.GaraBtn"});
                // The scene can have its new name before its GaraManager exists, and BikeAt needs
                // the manager.
                ASSERT_TRUE(play.Until([&] { return play.Scene() == "Gara" && GaraManager::Instance; }, 10));
                play.Step(0.3f);
            }
            EXPECT_EQ(BikeAt(0).Name, "Sparrow");
            EXPECT_TRUE(play.CanReach("ride"));
            // When the list is taken, the seven bikes that it leaves out go first, so Comet lands
            // at 7, which is its shipped position too.
            EXPECT_EQ(BikeAt(7).Name, "Comet");
            EXPECT_EQ(BikeAt(7).price, test.passedOver ? 20000 : 1) << "the shipped values stand";
            // The count covers the log of the whole launch, so it must still be 1 on the second
            // visit.
            EXPECT_EQ(play.log.Count("dataBike is passed over"), test.passedOver ? 1 : 0);
            if (test.passedOver) {
                EXPECT_EQ(play.log.Count(test.passedOver), 1);
            }
            EXPECT_EQ(play.log.Count("which the catalogue does not have"), test.leftOut ? 1 : 0);
            if (test.leftOut) {
                EXPECT_EQ(play.log.Count(Format("dataBike names \"{}\"", test.leftOut)), 1);
            }
        }
    }
}

}  // namespace
}  // namespace brakvel
