/*
 * Adds bots at a spawn point and keeps them in one pool per template. The routine wakes every five
 * seconds and adds at most one bot, provided fewer than `maxBot` are active and no bike endangers
 * the spot. The object's active flag is the whole record of use: switching a bot off parks it, and
 * `PoolBike` may then hand it out again.
 */
#include "game/traffic/BikeBotControl.h"

#include "game/motorbike/MotoController.h"
#include "game/run/MotoInstance.h"
#include "game/traffic/AiVisual.h"

namespace brakvel {

namespace {

constexpr float spawnInterval = 5;  // seconds
constexpr float clearRadius = 6;    // metres
constexpr float getawayTime = 3;    // seconds that a new bot needs to be up to speed

/// Whether a bike is at the spot, or about to pass it.
bool Endangers(const Object& bike, const Vec3& spot) {
    const auto* body = bike.GetInTree<RigidBody>();
    const Vec3 toSpot = spot - bike.Position();
    const float approach = body ? std::max(Dot(body->Velocity(), Normalized(toSpot)), 0.f) : 0;
    // The distance needed grows with closing speed: a bike approaching at 10 m/s must be 6 + 10 *
    // 3 = 36 m away, one standing still or riding off only 6 m.
    return Length(toSpot) < clearRadius + approach * getawayTime;
}

}  // namespace

BRAKVEL_COMPONENT(BikeBotControl);

void BikeBotControl::Describe(Fields& fields) {
    FIELD(maxBot);
    FIELD(spline);
    FIELD(spline2);
    FIELD(prefabMotos);
    REQUIRED(posSpawn);
}

void BikeBotControl::Init() {
    Instance = this;
    motosSpawned.clear();
}

Routine BikeBotControl::SpawnBotRoutine() {
    while (true) {
        co_await Seconds(spawnInterval);
        // The wait stands at the top of the loop, so a skipped attempt also costs a full interval
        // instead of spinning.
        if (prefabMotos.empty() || std::ssize(ActiveBots()) >= maxBot || !IsSpawnClear()) continue;
        const int index = GetRandom().Range(0, static_cast<int>(prefabMotos.size()));
        // This matters for a reused bot; a new one is already created at the spawn point.
        PoolBike(index).Place(posSpawn->Position(), posSpawn->Rotation());
    }
}

Object& BikeBotControl::PoolBike(int index) {
    auto& pool = motosSpawned[index];
    for (const auto& bot : pool) {
        // An empty handle is passed over but stays in the list.
        if (!bot || bot->IsSelfActive()) continue;
        bot->SetActive(true);
        return *bot;
    }
    const Placement atSpawn{.position = posSpawn->Position(), .rotation = posSpawn->Rotation()};
    return *pool.emplace_back(GetWorld().Instantiate(*prefabMotos.at(index), atSpawn));
}

void BikeBotControl::ReturnMoto(Object* moto) {
    if (!moto) return;
    if (auto* bike = moto->Get<DunraScripts::MotoController>())
        bike->PlaceRolling(posSpawn->Position(), posSpawn->EulerAngles().y, 0);
    if (auto* visual = moto->Get<AiVisual>()) visual->anim->OnReset();
    moto->SetActive(false);
}

std::vector<Object*> BikeBotControl::ActiveBots() const {
    std::vector<Object*> active;
    for (const auto& [index, pool] : motosSpawned)
        for (const auto& bot : pool)
            if (bot && bot->IsSelfActive()) active.push_back(bot.Get());
    return active;
}

bool BikeBotControl::IsSpawnClear() const {
    std::vector<Object*> bikes = ActiveBots();
    // The player's bike is in no pool, so it has to be added for the check.
    if (MotoInstance::instance) bikes.push_back(&MotoInstance::instance->GetObject());
    return std::ranges::none_of(bikes, [&](const Object* bike) { return Endangers(*bike, posSpawn->Position()); });
}

}  // namespace brakvel
