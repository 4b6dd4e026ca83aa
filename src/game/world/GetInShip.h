#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// The trigger on a ferry's deck: the player's bike rides along as its child, watched from the ship.
class GetInShip : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Touch& other) override;
    void OnTriggerExit(const Touch& other) override;

    void ChangeCam();
    /// Lets go of the bike aboard, if there is one.
    void ClearDeck();

    bool hasPlayer = false;
    Handle<Object> player;
    Handle<Object> shipCam;  ///< what the ship view's camera follows
};

}  // namespace brakvel
