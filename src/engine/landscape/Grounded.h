#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// Makes its object's y count from the landscape under it. List it before a collider, which stays where it is found.
class Grounded : public Component {
public:
    void OnCreate() override;
};

}  // namespace brakvel
