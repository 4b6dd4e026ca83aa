/*
 * Converts the catalogue to its remote record and that to JSON text, which can be had without
 * logging it.
 */
#include "game/garage/PrintData.h"

#include "engine/core/Log.h"

namespace brakvel {

BRAKVEL_COMPONENT(PrintData);

void PrintData::Describe(Fields& fields) {
    REQUIRED(bikeData);
    OPERATION(PrintBikeJson);
}

void PrintData::PrintBikeJson() { Log::Info("{}", BikeJson(*bikeData)); }

std::string PrintData::BikeJson(const BikeData& catalogue) { return Write(catalogue.RemoteRecord()).Dump(4); }

}  // namespace brakvel
