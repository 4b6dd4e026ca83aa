/*
 * Keeps purchases and the chosen bike in the preferences under two sets of keys, by name and by
 * position in the catalogue. The name decides and the position keys are rewritten from it, so
 * Settle has to run once the catalogue is ordered. For a purchase the presence of a key counts,
 * not its value.
 */
#include "game/garage/BikeSave.h"

#include <algorithm>

#include "engine/storage/Preferences.h"

namespace brakvel {

void BikeSave::Settle() {
    const int count = static_cast<int>(catalogue.BikeList.size());
    const bool keptByName = preferences.Has(byNameKey);
    for (int position = 0; position < count; ++position) {
        const std::string owned = OwnedKey(At(position).Name);
        if (!keptByName && preferences.Has(PositionKey(position))) preferences.SetInt(owned, 1);
        // Also clears a key left by another order: an owned bike that moved from 3 to 1 gains
        // "Bike1", and "Bike3" goes unless the bike now at 3 is owned too.
        Keep(PositionKey(position), preferences.Has(owned));
    }
    preferences.SetInt(std::string(byNameKey), 1);
    // Rewrites the index to match the name; without an earlier choice nothing is stored.
    if (preferences.Has(BikeData::chosenBikeKey) || preferences.Has(chosenNameKey)) Choose(Chosen());
}

bool BikeSave::Owns(int position) const {
    const Bike& bike = At(position);
    return bike.isDefault || preferences.Has(OwnedKey(bike.Name));
}

void BikeSave::Grant(int position) {
    preferences.SetInt(OwnedKey(At(position).Name), 1);
    preferences.SetInt(PositionKey(position), 1);
}

void BikeSave::Revoke(int position) {
    preferences.Delete(OwnedKey(At(position).Name));
    preferences.Delete(PositionKey(position));
}

int BikeSave::Chosen() const {
    // A name that is empty or no longer in the catalogue falls back to the stored index.
    if (const auto position = Find(preferences.GetString(chosenNameKey))) return *position;
    return preferences.GetIndex(BikeData::chosenBikeKey, catalogue.BikeList.size());
}

void BikeSave::Choose(int position) {
    preferences.SetInt(BikeData::chosenBikeKey, position);
    preferences.SetString(std::string(chosenNameKey), At(position).Name);
}

std::optional<int> BikeSave::Find(std::string_view name) const {
    const auto found = std::ranges::find(catalogue.BikeList, name, &Bike::Name);
    if (name.empty() || found == catalogue.BikeList.end()) return {};
    return static_cast<int>(found - catalogue.BikeList.begin());
}

void BikeSave::Keep(const std::string& key, bool present) {
    if (!present)
        preferences.Delete(key);
    else if (!preferences.Has(key))
        preferences.SetInt(key, 1);
}

}  // namespace brakvel
