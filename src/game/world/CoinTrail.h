#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Lays coins evenly along a line over the landscape, with ids that count up from `firstId`.
class CoinTrail : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Asset<Template> coin;
    int firstId = 1;
    int count = 1;
    std::vector<Vec2> along;  ///< x and z
    float bend = 30;          ///< the radius of the line's corners, metres
    Curve height;             ///< metres above the ground, from 0 at the first coin to 1 at the last
};

}  // namespace brakvel
