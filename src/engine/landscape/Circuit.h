#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Gives the SplineContainer beside it a closed line that follows the landscape's roads.
class Circuit : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    std::vector<Vec2> points;  ///< corners of the roads' middle lines; it starts at the first
    float bend = 20;           ///< the radius of its corners, metres
    float lane = 3;            ///< metres right of the middle
};

}  // namespace brakvel
