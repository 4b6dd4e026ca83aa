#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Follows its parent's heading and pitch, but not its roll.
class BalancePoint : public Component {
public:
    void OnFrame() override;
};

}  // namespace brakvel
