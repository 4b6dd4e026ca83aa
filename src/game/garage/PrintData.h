#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/garage/BikeData.h"

namespace brakvel {

/// Logs the catalogue in the form of the remote value `dataBike`, as a start for writing that value.
class PrintData : public Component {
public:
    void Describe(Fields& fields) override;
    void PrintBikeJson();
    static std::string BikeJson(const BikeData& catalogue);

    Asset<BikeData> bikeData;
};

}  // namespace brakvel
