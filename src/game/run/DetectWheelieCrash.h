#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

namespace DunraScripts {
class MotoStatus;
}
namespace KelvoScripts {
class BicycleStatus;
}

/// A trigger on the player's bike that meets the world only when the bike goes over, and then throws the rider off.
/// A learner is spared: a bicycle is set upright, and a motorbike left alone.
class DetectWheelieCrash : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTriggerEnter(const Touch& other) override;
    void OnTriggerStay(const Touch& other) override;

    Handle<KelvoScripts::BicycleStatus> status;
    Handle<DunraScripts::MotoStatus> moto_status;

private:
    void TipMotorbike();
    void TipBicycle(const Touch& other);

    bool wasSpared = false;
};

}  // namespace brakvel
