#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Something that a `CheckActive` zone sets going.
class ActiveAction : public Component {
public:
    virtual void PerformAction();
};

}  // namespace brakvel
