#pragma once

#include "engine/physics/RigidBody.h"

namespace brakvel {

/// Keeps its object pointing the way that a bike goes, however the bike leans or rears.
/// A bot's sensors sit on it; they would see nothing but sky in a wheelie.
class RoadAligned : public Component {
public:
    /// Before the driver looks.
    static constexpr int callOrder = -1;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    Handle<RigidBody> wheel;  ///< one that stays on the road

private:
    float slope = 0;  ///< rise per metre
};

}  // namespace brakvel
