#pragma once

#include "game/world/ActiveAction.h"
#include "game/world/CheckActive.h"
#include "game/world/GetInShip.h"

namespace brakvel {

/// A ferry that shuttles between two points for as long as the player is in its zone.
class MoveBoat : public ActiveAction {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void PerformAction() override;

    Routine MovingBoat();

    Handle<Object> pointA, pointB;
    float moveSpeed = 5;  ///< m/s
    Handle<brakvel::CheckActive> CheckActive;
    Handle<GetInShip> inShip;
    Handle<Object> targetPoint;
    Quat initialRotation = noRotation;
    bool cancelWait = false;  ///< the wait at B for the player to roll off may be skipped

private:
    /// Moves on for one frame, and says whether it had arrived already.
    bool Sail();
    Routine LieAtBerth();

    Task trip;
};

}  // namespace brakvel
