#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Keeps its object level with the world whatever its parent does, like the cabin of a big wheel.
class Norotate : public Component {
public:
    void OnFrame() override { GetObject().SetRotation(noRotation); }
};

}  // namespace brakvel
