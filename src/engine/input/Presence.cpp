/*
 * Keeps the set of causes that hold the app in the background, and keeps the world paused and
 * unfocused until the last one returns.
 */
#include "engine/input/Presence.h"

#include "engine/input/Input.h"

namespace brakvel {

void Presence::Leave(const void* cause) {
    causes.insert(cause);
    world.Use<Input>().ReleaseAll();
    world.SetFocused(false);
    world.SetPaused(true);
}

void Presence::Return(const void* cause) {
    // A cause that never left, or returns twice, must not resume the world.
    if (causes.erase(cause) == 0 || !causes.empty()) return;
    world.SetPaused(false);
    world.SetFocused(true);
}

bool Presence::TakesInput() const { return world.IsFocused() || (causes.size() == 1 && causes.contains(this)); }

}  // namespace brakvel
