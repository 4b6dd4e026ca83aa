#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class ParticleSystem;

/// A coin that pays once in the life of a save.
class CoinCollect : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnTriggerEnter(const Touch& other) override;

    int id = 1;  ///< unique across all maps
    int amount = 50;
    Handle<ParticleSystem> particleCollect;
    Handle<Object> visual;

private:
    std::string StoredKey() const;
};

}  // namespace brakvel
