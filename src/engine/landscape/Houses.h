#pragma once

#include "engine/landscape/Frontage.h"
#include "engine/landscape/House.h"
#include "engine/landscape/Site.h"

namespace brakvel {

/// Houses shoulder to shoulder, wherever a lot is free. Along a grid's streets they make up its blocks.
struct Houses : Frontage {
    void Describe(Fields& fields);
    void Build(Site& site) const;

    std::vector<Asset<HouseStyle>> styles;
};

}  // namespace brakvel
