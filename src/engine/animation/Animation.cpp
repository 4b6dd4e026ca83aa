/*
 * Gives each enabled animator its turn in the animation phase; Remove leaves a null in the list,
 * erased after the loop, so the indices hold.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Guard.h"

namespace brakvel {

void Animation::Add(Animator& animator) { animators.push_back(&animator); }

void Animation::Remove(Animator& animator) { std::ranges::replace(animators, &animator, nullptr); }

void Animation::Run(Phase phase) {
    if (phase != Phase::animation) return;
    // By index, because an animator added during the run may move the vector's storage.
    for (size_t index = 0; index < animators.size(); ++index)
        if (Animator* animator = animators[index]) Guarded(animator, [&] { animator->Advance(time.delta); });
    std::erase(animators, nullptr);
}

}  // namespace brakvel
