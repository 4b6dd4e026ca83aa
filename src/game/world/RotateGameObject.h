#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Spins its object: a coin, a windmill's sails.
class RotateGameObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    float rot_speed_x = 0, rot_speed_y = 0, rot_speed_z = 0;  ///< degrees a second
    bool local = false;                                       ///< about its own axes, and in real time
    bool useUnscaledTime = false;
};

}  // namespace brakvel
