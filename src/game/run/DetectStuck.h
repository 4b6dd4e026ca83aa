#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// A trigger on the player's bike: leaning on an obstacle for too long ends the run.
class DetectStuck : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(const Touch& other) override;
    void OnTriggerExit(const Touch& other) override;

    void StuckedPlayer();
    void OnReset();

    float TimeFined = 5;  ///< seconds
    float time = 0;
    int ignore = -1;  ///< the bots' layer
    int environmentCount = 0;

private:
    bool Counts(const Touch& other) const;
};

}  // namespace brakvel
