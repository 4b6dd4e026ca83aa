#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// A zone that fines the player who lingers in it, once a visit.
class DetectFined : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Touch& other) override;
    void OnTriggerStay(const Touch& other) override;
    void OnTriggerExit(const Touch& other) override;

    void FinedPlayer();

    float TimeFined = 1;  ///< seconds
    float time = 0;
    bool isPlayerInTrigger = false;  ///< and not yet fined

private:
    void Restart(bool counting);
};

}  // namespace brakvel
