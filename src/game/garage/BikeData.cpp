/*
 * Reads the bike catalogue and the remote record that may override part of it, and rejects lists
 * in which a bike has no name or shares one. A faulty remote text is logged and yields nothing,
 * while a faulty catalogue fails its own load. Names must be unique because the merge and the save
 * both find a bike by its name.
 */
#include "game/garage/BikeData.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace brakvel {

void BikeRemoteData::Describe(Fields& fields) {
    FIELD(Name);
    FIELD(Speed);
    FIELD(Des);
    FIELD(price);
    FIELD(isDefault);
    FIELD(isRW);
}

std::optional<ListDataBike> ListDataBike::Parse(std::string_view text) {
    try {
        if (text.empty()) throw ContentError("it is empty");
        auto list = ParseRecord<ListDataBike>(text, "dataBike");
        std::set<std::string_view> names;
        for (const BikeRemoteData& bike : list.BikeList) {
            if (bike.Name.empty()) throw ContentError("a bike has no name");
            if (!names.insert(bike.Name).second) throw ContentError(bike.Name + " is listed twice");
            // NaN needs the second test, since NaN < 0 is false.
            if (bike.price < 0 || !std::isfinite(bike.price)) throw ContentError(bike.Name + " has no sound price");
        }
        return list;
    } catch (const ContentError& error) {
        PassOver(error.what());
        return {};
    }
}

void ListDataBike::PassOver(std::string_view why) { Log::Warning("The remote value dataBike is passed over: {}", why); }

void ListDataBike::Describe(Fields& fields) { REQUIRED(BikeList); }

void Bike::Describe(Fields& fields) {
    BikeRemoteData::Describe(fields);
    REQUIRED(thumb);
    REQUIRED(bikeTemplate);
}

Asset<BikeData> BikeData::Load(const Json& data, Resources& resources) {
    auto catalogue = std::make_shared<BikeData>(ReadAs<BikeData>(data, resources));
    std::set<std::string_view> names;
    for (int position = 0; Bike & bike : catalogue->BikeList) {
        // The save keeps a purchase by its bike's name.
        if (bike.Name.empty() || !names.insert(bike.Name).second)
            data["BikeList"][static_cast<size_t>(position)].Fail("each bike needs a name of its own");
        // Counted up only after the check, so that a failure above points at the faulty entry. The
        // number survives later sorting, where it orders the bikes a remote list does not name.
        bike.assetPosition = position++;
    }
    return catalogue;
}

void BikeData::Describe(Fields& fields) { REQUIRED(BikeList); }

// Copies just the BikeRemoteData part of each bike; the templates and `assetPosition` are left
// behind.
ListDataBike BikeData::RemoteRecord() const { return {{BikeList.begin(), BikeList.end()}}; }

}  // namespace brakvel
