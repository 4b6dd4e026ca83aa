#pragma once

#include <map>
#include <vector>

#include "engine/navigation/SplineContainer.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Keeps the road stocked with bot riders, from a pool that only grows.
class BikeBotControl : public Component {
public:
    inline static Handle<BikeBotControl> Instance;

    void Describe(Fields& fields) override;

    void Init();
    /// Tries every few seconds to put one more bot on the road, unless a bike is in the way. It never ends by itself.
    Routine SpawnBotRoutine();
    /// An active bot of that template at the spawn point: a parked one if there is any, else a new one.
    Object& PoolBike(int index);
    /// Parks a bot and frees it for reuse.
    void ReturnMoto(Object* moto);
    std::vector<Object*> ActiveBots() const;

    int maxBot = 5;
    Handle<SplineContainer> spline;
    Handle<SplineContainer> spline2;
    std::vector<Asset<Template>> prefabMotos;
    Handle<Object> posSpawn;
    std::map<int, std::vector<Handle<Object>>> motosSpawned;  ///< by template index

private:
    bool IsSpawnClear() const;
};

}  // namespace brakvel
