#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Keeps a few fruit on the map: an eaten one is replaced at once.
class FruitSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// The first fill, one fruit a second.
    Routine SpawnFruits();
    void SpawnFruit();
    void OnFruitEaten(Object& fruit);

    std::vector<Asset<Template>> fruitPrefabs;
    std::vector<Handle<Object>> spawnPositions;
    int maxFruits = 3;
    std::vector<Handle<Object>> spawnedFruits;
    std::vector<Handle<Object>> occupiedPositions;  ///< the place of each spawned fruit, in the same order
};

}  // namespace brakvel
