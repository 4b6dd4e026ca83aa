#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Keeps a bike's underlight level with the road while the bike leans.
class LedControler : public Component {
public:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    bool inGarage = false;
};

}  // namespace brakvel
