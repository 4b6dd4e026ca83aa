#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Places the map's parts one a frame after the scene has opened, so that it opens quickly.
class MapBuilding : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

    std::vector<std::string> objNames;  ///< templates under "mapParts/", in loading order

private:
    Routine Stream();
};

}  // namespace brakvel
