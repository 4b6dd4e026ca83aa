#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace brakvel {

class Animator;

/// Advances the live animators, in the order in which they were enabled.
class Animation : public System {
public:
    explicit Animation(World& world) : time(world.time) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Run(Phase phase) override;

private:
    const Time& time;
    std::vector<Animator*> animators;  ///< one that leaves during a run leaves a gap
};

}  // namespace brakvel
