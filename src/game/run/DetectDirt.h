#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class ParticleSystem;

/// A trigger at the back wheel that sprays dirt while it touches the ground.
class DetectDirt : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerStay(const Touch& other) override;
    void OnTriggerExit(const Touch& other) override;

    void OnReset();

    Handle<ParticleSystem> _particleSystem;
};

}  // namespace brakvel
