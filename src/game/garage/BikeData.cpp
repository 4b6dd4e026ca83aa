#include "game/garage/BikeData.h"

#include "engine/render/Texture.h"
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

void ListDataBike::Describe(Fields& fields) { REQUIRED(BikeList); }

void Bike::Describe(Fields& fields) {
    BikeRemoteData::Describe(fields);
    FIELD(thumb);
    REQUIRED(bikeTemplate);
}

void BikeData::Describe(Fields& fields) { REQUIRED(BikeList); }

ListDataBike BikeData::RemoteRecord() const { return {{BikeList.begin(), BikeList.end()}}; }

}  // namespace brakvel
