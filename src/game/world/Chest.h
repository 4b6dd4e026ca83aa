#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class Animator;

/// A chest, which pays once in the life of a save, or a fruit, which is eaten and grows again elsewhere.
class Chest : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTriggerEnter(const Touch& other) override;

    int index = 0;  ///< a chest's number, unique across all maps
    bool isOpened = false;
    Handle<Animator> animator;
    Handle<Object> zone;        ///< the glow around a closed chest
    bool isRespawn = false;     ///< touching it sends the player back to the start of the course
    bool isRespawning = false;  ///< that is under way
    bool isChest = true;

private:
    std::string StoredKey() const;
    void ShowOpen();
    void Open();
    void Eat();
    void Respawn();

    bool isEaten = false;  ///< it lasts to the end of the frame, and may be touched again
};

}  // namespace brakvel
