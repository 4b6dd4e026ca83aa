#pragma once

#include <set>

namespace brakvel {

class World;

/// Whether the app is in front. Several things can put it in the background at once, such as a minimised window and a
/// full-screen ad; it is paused and without focus until the last of them has gone.
class Presence {
public:
    explicit Presence(World& world) : world(world) {}

    /// `cause` only tells one from another.
    void Leave(const void* cause);
    void Return(const void* cause);
    /// For a canvas that lies over the paused game, and must still be touched.
    void Cover() { Leave(this); }
    void Uncover() { Return(this); }
    /// The app has the focus, or only such a canvas has taken it.
    bool TakesInput() const;

private:
    World& world;
    std::set<const void*> causes;
};

}  // namespace brakvel
