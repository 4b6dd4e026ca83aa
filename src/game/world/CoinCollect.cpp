/*
 * The stored key is the record that a coin was taken: a coin whose key exists hides itself when
 * enabled. The player's touch writes the key, pays, swaps the visual for the particles and
 * destroys the object a second later.
 */
#include "game/world/CoinCollect.h"

#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "game/run/Money.h"

namespace brakvel {

namespace {
constexpr float sparkleSeconds = 1;
}

BRAKVEL_COMPONENT(CoinCollect);

void CoinCollect::Describe(Fields& fields) {
    FIELD(id);
    FIELD(amount);
    REQUIRED(particleCollect);
    REQUIRED(visual);
}

std::string CoinCollect::StoredKey() const { return Format("Collect{}", id); }

// The key is built from `id`, so the id must be set before the object becomes active.
void CoinCollect::OnEnable() {
    if (Use<Preferences>().Has(StoredKey())) GetObject().SetActive(false);
}

void CoinCollect::OnTriggerEnter(const Touch& other) {
    Preferences& preferences = Use<Preferences>();
    if (!other.HasTag("Player") || preferences.Has(StoredKey())) return;
    // The object outlives the touch by the sparkle's second; with the key written, another touch
    // in that time is turned away.
    preferences.SetInt(StoredKey(), 1);
    Money::instance->AddMoneyCollect(static_cast<float>(amount));
    visual->SetActive(false);
    particleCollect->GetObject().SetActive(true);
    particleCollect->Play();
    After(sparkleSeconds, [this] { GetObject().Destroy(); });
}

}  // namespace brakvel
