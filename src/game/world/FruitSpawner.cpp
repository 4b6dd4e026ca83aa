/*
 * A routine adds fruit until `maxFruits` is reached, and from then on an eaten fruit brings its
 * replacement. A fruit and its place share an index in `spawnedFruits` and `occupiedPositions`, so
 * the two lists must grow and shrink together.
 */
#include "game/world/FruitSpawner.h"

#include <algorithm>

namespace brakvel {

BRAKVEL_COMPONENT(FruitSpawner);

void FruitSpawner::Describe(Fields& fields) {
    FIELD(fruitPrefabs);
    FIELD(spawnPositions);
    FIELD(maxFruits);
    STATE(spawnedFruits);
    STATE(occupiedPositions);
}

void FruitSpawner::OnStart() { Start(SpawnFruits()); }

Routine FruitSpawner::SpawnFruits() {
    // This counts fruit and not attempts: when no place is free nothing is added, and the loop
    // tries again a second later.
    while (std::ssize(spawnedFruits) < maxFruits) {
        SpawnFruit();
        co_await Seconds(1);
    }
}

void FruitSpawner::SpawnFruit() {
    std::vector<Handle<Object>> freePlaces = spawnPositions;
    for (const Handle<Object>& taken : occupiedPositions) std::erase(freePlaces, taken);
    if (freePlaces.empty() || fruitPrefabs.empty()) return;

    const Handle<Object> place = GetRandom().Pick(freePlaces);
    const Template& kind = *GetRandom().Pick(fruitPrefabs);
    spawnedFruits.emplace_back(GetWorld().Instantiate(kind, {.position = place->Position(), .rotation = noRotation}));
    occupiedPositions.push_back(place);
}

void FruitSpawner::OnFruitEaten(Object& fruit) {
    const auto found = std::ranges::find(spawnedFruits, Handle<Object>(fruit));
    if (found != spawnedFruits.end()) {
        // The place goes first, while `found` still gives the offset; the third fruit frees the
        // third place.
        occupiedPositions.erase(occupiedPositions.begin() + (found - spawnedFruits.begin()));
        spawnedFruits.erase(found);
    }
    fruit.Destroy();
    // The eaten fruit's place is free again by now, so the new one may grow there.
    SpawnFruit();
}

}  // namespace brakvel
