#pragma once

#include "engine/landscape/Houses.h"
#include "engine/landscape/PropLayouts.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Houses and props on the scene's landscape, merged when it is created. What is placed first takes the ground:
/// single props, then houses, rows and scatters.
class Scenery : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    int seed = 1;
    float lights = 0;  ///< the share of windows that are lit
    std::vector<Placing> props;
    std::vector<Houses> houses;
    std::vector<Row> rows;
    std::vector<Scatter> scatters;
};

}  // namespace brakvel
