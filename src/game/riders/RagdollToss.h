#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Bucks a new ragdoll clear of its bike, which it would otherwise sink through, as the two do not collide.
class RagdollToss : public Component {
public:
    /// After the imitation has given the limbs the bike's velocity.
    static constexpr int callOrder = 1;

    void Describe(Fields& fields) override;
    void OnStart() override;

    float lift = 0;       ///< m/s upwards
    float sidestep = 0;   ///< m/s to a side chosen by chance
    float spin = 0;       ///< radians a second, head first the way it is thrown
    float carry = 0;      ///< the share of the velocity that the bike lost in the impact, which the rider keeps
    float maxCarry = 10;  ///< m/s
};

}  // namespace brakvel
