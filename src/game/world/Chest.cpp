/*
 * One trigger serves two kinds of object: a chest opens, pays 1000 and stores that under its
 * index, while a fruit pays 50 and is handed to the spawner, which destroys it. `isOpened` and
 * `isEaten` keep a further touch from paying again. With `isRespawn` set, the touch also schedules
 * a respawn, which restarts the course where there is a checkpoint manager.
 */
#include "game/world/Chest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "game/audio/AudioControl.h"
#include "game/hud/UiManager.h"
#include "game/run/GameManager.h"
#include "game/run/Money.h"
#include "game/world/CheckPointManager.h"
#include "game/world/FruitSpawner.h"

namespace brakvel {

namespace {
constexpr int chestMoney = 1000;
constexpr int fruitMoney = 50;
constexpr float respawnDelay = 3;  // real seconds
constexpr float noticeSeconds = 0.5f;
}  // namespace

BRAKVEL_COMPONENT(Chest);

void Chest::Describe(Fields& fields) {
    FIELD(index);
    STATE(isOpened);
    FIELD(animator);
    FIELD(zone);
    FIELD(isRespawn);
    STATE(isRespawning);
    FIELD(isChest);
}

std::string Chest::StoredKey() const { return Format("Chest {}", index); }

void Chest::OnStart() {
    // The kind is tested first, so a fruit never counts as opened because a chest with the same
    // index was.
    isOpened = isChest && Use<Preferences>().GetInt(StoredKey()) == 1;
    if (isOpened) ShowOpen();
    isRespawning = false;
}

void Chest::OnTriggerEnter(const Touch& other) {
    if (other.HasTag("Player") && !isOpened && !isEaten) {
        AudioControl::Instance->PlayCash();
        isChest ? Open() : Eat();
    }
    if (isRespawning) return;
    // The flag stays up until `Respawn` clears it, so more touches during the 3 seconds do not
    // schedule a second respawn.
    isRespawning = true;
    if (isRespawn) AfterReal(respawnDelay, [this] { Respawn(); });
}

// Shared by a chest opened now and one found open at the start, so paying and storing are left to
// `Open`.
void Chest::ShowOpen() {
    animator->Play("Open");
    zone->SetActive(false);
}

void Chest::Open() {
    ShowOpen();
    Money::instance->AddMoney(chestMoney);
    Use<Preferences>().SetInt(StoredKey(), 1);
    isOpened = true;
}

void Chest::Eat() {
    isEaten = true;
    GameManager::Instance->fruitSpawner->OnFruitEaten(GetObject());
    Money& money = *Money::instance;
    money.AddMoney(fruitMoney);
    money.addMoneyText->SetActive(true);
    // The fruit is gone by then, so the call is the money's.
    money.AfterReal(noticeSeconds, [&money] { money.addMoneyText->SetActive(false); });
}

void Chest::Respawn() {
    UiManager::instance->RespawnFromChest();
    if (CheckPointManager::instance) CheckPointManager::instance->RestartCourse();
    isRespawning = false;
}

}  // namespace brakvel
