#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

/// A lasting stand-in for the position of the player's bike, which is made anew at every respawn.
class FollowPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void SetTartget(Object* t) { target = t; }

    Handle<Object> target;
};

}  // namespace brakvel
