/*
 * Takes the bike to coins, chests and fruit, and checks what each pays through the balance and the
 * saved preferences. Visit puts the bike into a trigger and GoHome takes it away, so the pair
 * makes one separate contact, while Return reloads the scene to show what the save has kept. The
 * last test compares the numbers of coins and chests across the maps.
 */
#include <set>

#include "Tour.h"
#include "game/run/Money.h"
#include "game/world/Chest.h"
#include "game/world/CoinCollect.h"
#include "game/world/FruitSpawner.h"

namespace brakvel {
namespace {

// Fruit carries a Chest component too, with isChest false, hence the filter. Look the chest up
// again after Return, since the reference belongs to the scene it was found in.
Chest& ChestNumbered(Tour& tour, int index) {
    for (Chest* chest : tour.All<Chest>())
        if (chest->isChest && chest->index == index) return *chest;
    throw std::out_of_range("no such chest");
}

TEST(Pickups, ACoinPaysOnceAndNeverComesBack) {
    Tour tour("Free");
    const size_t coins = tour.All<CoinCollect>().size();
    // A handle rather than a pointer, because it is tested for false once the coin is gone.
    const Handle<CoinCollect> coin = tour.All<CoinCollect>().at(0);
    const int id = coin->id;
    const float before = tour.Balance();
    // Each round takes two steps of 0.1 s, so the third ends after 0.6 s, with the coin still
    // there to be touched.
    for (int visit = 0; visit < 3; ++visit) {  // all within the second that it lingers
        tour.Visit(coin->GetObject());
        tour.GoHome();
    }
    EXPECT_EQ(tour.Balance(), before + 50);
    EXPECT_EQ(tour.Pref(Format("Collect{}", id)), Json(1));
    tour.Step(1);
    EXPECT_FALSE(coin);

    tour.Return();
    EXPECT_EQ(tour.All<CoinCollect>().size(), coins - 1);
    EXPECT_EQ(tour.Balance(), before + 50);
}

TEST(Pickups, AChestPaysOnceAndStaysOpen) {
    Tour tour("Free");
    const auto isOpen = [&] {
        const Chest& chest = ChestNumbered(tour, 41);
        // Both signs are needed: the zone is switched off, and the lid has swung more than 90
        // degrees from upright.
        return !chest.zone->IsActive() && AngleBetween(chest.GetObject().FindChild("Lid")->Up(), upAxis) > 90;
    };
    const float before = tour.Balance();
    EXPECT_FALSE(isOpen());
    // The sum stays at 1000 above the start through both sessions, so neither a second contact nor
    // a reload may pay again.
    for (int session = 0; session < 2; ++session) {
        for (int visit = 0; visit < 2; ++visit) {
            tour.Visit(ChestNumbered(tour, 41).GetObject());
            tour.GoHome();
        }
        EXPECT_EQ(tour.Balance(), before + 1000);
        tour.Return();
        EXPECT_TRUE(isOpen());
    }
    EXPECT_EQ(tour.Pref("Chest 41"), Json(1));
}

TEST(Pickups, FruitGrowsToThreeAndEachPaysOnceAndIsReplaced) {
    Tour tour("Free");
    const FruitSpawner& spawner = *tour.All<FruitSpawner>().at(0);
    EXPECT_EQ(spawner.spawnedFruits.size(), 2u);
    tour.Step(3);
    ASSERT_EQ(spawner.spawnedFruits.size(), 3u);

    // Two physics steps can share a frame, and both come before the fruit is gone.
    const float before = tour.Balance();
    const Handle<Object> fruit = spawner.spawnedFruits[0];
    for (int step = 0; step < 2; ++step) fruit->Get<Chest>()->OnTriggerEnter({.tag = "Player"});
    EXPECT_EQ(tour.Balance(), before + 50);
    tour.Step();
    EXPECT_FALSE(fruit);

    const Handle<Object> next = spawner.spawnedFruits[0];
    tour.Visit(*next);
    tour.GoHome();
    EXPECT_FALSE(next);
    // A lower bound, so anything else collected on the way does no harm: 50 for the first fruit
    // and 50 for this one.
    EXPECT_GE(tour.Balance(), before + 100);
    std::set<const Object*> places;
    for (const Handle<Object>& place : spawner.occupiedPositions) places.insert(place.Get());
    // Two fruits on one place would collapse into a single entry and leave the set smaller than 3.
    EXPECT_EQ(places.size(), 3u);
    EXPECT_TRUE(Money::instance->addMoneyText->IsActive());
    tour.Step(0.6f);
    EXPECT_FALSE(Money::instance->addMoneyText->IsActive());
}

TEST(Pickups, NoTwoPlacesShareANumber) {
    // Downtown is two scenes, so a number may come twice, but only at the same place.
    std::map<std::string, Vec3> placeOf;
    const auto note = [&](const std::string& key, const Component& pickup) {
        const Vec3 place = pickup.GetObject().Position();
        // try_emplace keeps the first place noted for a key. A new number is therefore compared
        // with itself and passes, and a repeated one is compared with where it was first seen.
        EXPECT_EQ(placeOf.try_emplace(key, place).first->second, place) << key;
    };
    for (const std::string& map : mapNames) {
        Tour tour(map);
        int chests = 0;
        for (const CoinCollect* coin : tour.All<CoinCollect>()) note(Format("coin {}", coin->id), *coin);
        for (const Chest* chest : tour.All<Chest>()) {
            if (chest->isChest) note(Format("chest {}", chest->index), *chest);
            chests += chest->isChest;
        }
        EXPECT_GE(tour.All<CoinCollect>().size(), 20u) << map;
        EXPECT_GE(chests, 2) << map;
        // With 2 chests there must be at least 3 Chest components, the surplus being fruit.
        EXPECT_GT(std::ssize(tour.All<Chest>()), chests) << map << " has no fruit";
    }
}

}  // namespace
}  // namespace brakvel
