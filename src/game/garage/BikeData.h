#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace brakvel {

class Fields;
class Template;

/// What the remote value `dataBike` may say of a bike.
struct BikeRemoteData {
    void Describe(Fields& fields);

    std::string Name;
    float Speed = 0;
    std::string Des;  ///< the id of a localized text, or the text itself
    float price = 0;
    bool isDefault = false;  ///< owned from the start
    bool isRW = false;       ///< unlocked by a rewarded ad, not by money
};

struct ListDataBike {
    /// Nothing, and a line in the log, for a text that is empty or malformed, or whose list cannot be merged.
    static std::optional<ListDataBike> Parse(std::string_view text);
    /// The line in the log for a remote list that is not taken.
    static void PassOver(std::string_view why);
    void Describe(Fields& fields);

    std::vector<BikeRemoteData> BikeList;
};

struct Bike : BikeRemoteData {
    void Describe(Fields& fields);

    Asset<Template> thumb;         ///< what its picture in the bike list is taken of
    Asset<Template> bikeTemplate;  ///< its root carries the MotoInstance
    int assetPosition = 0;
};

/// The catalogue, config/bikes. The garage reorders it, and that order holds until the app ends.
struct BikeData {
    static constexpr bool keepLoaded = true;
    /// The preferences by which the garage tells a run what to spawn.
    static constexpr std::string_view chosenBikeKey = "IndexMoto", chosenRiderKey = "IndexRider";

    static Asset<BikeData> Load(const Json& data, Resources& resources);
    void Describe(Fields& fields);
    /// The catalogue in the form of the remote value.
    ListDataBike RemoteRecord() const;

    std::vector<Bike> BikeList;
    /// The remote list last merged or passed over: the garage judges each one once, and says once what it leaves out.
    std::optional<std::string> judgedRemote;
};

}  // namespace brakvel
