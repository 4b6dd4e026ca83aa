#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/garage/BikeData.h"

namespace brakvel {

class Preferences;

/// What the save holds of the bikes: which ones the player owns, and which one they ride. Each is kept under the
/// bike's name, which no remote list can change, so that it stays with its bike whatever order the catalogue takes.
/// The keys by position ("Bike3", "IndexMoto") are still written, for the order of the moment.
class BikeSave {
public:
    /// The preference that holds the name of the bike to ride.
    static constexpr std::string_view chosenNameKey = "NameMoto";
    /// The preference that exists once the purchases are kept by name.
    static constexpr std::string_view byNameKey = "OwnedBikesByName";
    /// The preference that exists while the bike at this position of the catalogue is owned.
    static std::string PositionKey(int position) { return "Bike" + std::to_string(position); }
    /// The preference that exists while the bike of this name is owned.
    static std::string OwnedKey(std::string_view name) { return "OwnedBike " + std::string(name); }

    BikeSave(Preferences& preferences, const BikeData& catalogue) : preferences(preferences), catalogue(catalogue) {}

    /// To be called once the catalogue has taken its order. A save that keeps no purchase by name yet is read by
    /// position in this order, once; then the keys by position are written again for this order.
    void Settle();
    /// The default bike is owned without a key.
    bool Owns(int position) const;
    void Grant(int position);
    void Revoke(int position);
    /// The position of the bike to ride: the one last chosen, wherever it stands now.
    int Chosen() const;
    void Choose(int position);

private:
    const Bike& At(int position) const { return catalogue.BikeList.at(static_cast<size_t>(position)); }
    std::optional<int> Find(std::string_view name) const;
    void Keep(const std::string& key, bool present);

    Preferences& preferences;
    const BikeData& catalogue;
};

}  // namespace brakvel
