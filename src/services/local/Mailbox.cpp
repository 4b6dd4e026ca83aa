/*
 * Answers wait in order of the real time at which they are due, and Run delivers them in the
 * events phase.
 */
#include "services/local/Mailbox.h"

#include "engine/scene/Guard.h"

namespace brakvel {

void Mailbox::Post(float latency, std::function<void()> answer) {
    letters.emplace(world.time.realNow + latency, Letter{world.time.frame, std::move(answer)});
}

void Mailbox::Run(Phase phase) {
    if (phase != Phase::events) return;
    // An answer may pause the app, so this is asked again before each letter.
    while (!letters.empty() && !world.IsPaused()) {
        const auto& [due, letter] = *letters.begin();
        // Even with no latency, a letter posted in this frame waits for a later one.
        if (due > world.time.realNow || letter.postedIn == world.time.frame) return;
        // The letter leaves the map before the call, as its answer may post others.
        Guarded(this, letters.extract(letters.begin()).mapped().answer);
    }
}

}  // namespace brakvel
