#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class ActiveAction;

/// A zone that starts an action when the player comes in, and knows whether the player is still there.
class CheckActive : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Touch& other) override;
    void OnTriggerExit(const Touch& other) override;

    bool isTrigger = false;  ///< the player is inside
    Handle<ActiveAction> moveBoat;
};

}  // namespace brakvel
