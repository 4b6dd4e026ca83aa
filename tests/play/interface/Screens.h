#pragma once

#include "support/Thumbs.h"

/// Ways to the states of a run that several tests start from.
namespace brakvel {

inline bool Flag(Play& play, const std::string& field) { return play.Get(field).AsBool(); }
inline bool IsFrozen(Play& play) { return play.GetWorld().time.scale == 0; }

/// The proving ground, for a player who has finished the tutorial.
inline PlaySettings Ground(std::vector<std::string> preferences = {}, std::string services = {}) {
    preferences.emplace_back("Tut=1");
    return {.scene = "ProvingGround", .preferences = std::move(preferences), .services = std::move(services)};
}

/// Taps the wheelie button so as to keep the wheel up, until the condition holds.
[[nodiscard]] inline bool BalanceUntil(Play& play, const std::function<bool()>& condition, float limitSeconds) {
    Thumbs thumbs(play);
    const bool reached = play.Until(
        [&] {
            if (condition()) return true;
            thumbs.HoldWheelie(35);
            return false;
        },
        limitSeconds);
    play.Hold("wheelie", false);
    return reached;
}

[[nodiscard]] inline bool BalanceUntilReach(Play& play, const std::string& control, float limitSeconds = 5) {
    return BalanceUntil(
        play, [&] { return play.CanReach(control); }, limitSeconds);
}

/// Rides into the proving ground's wall, and waits for the end-of-run popup to land.
inline void HitTheWall(Play& play) {
    play.Step(1.5f);
    play.Place({-200, 0, 140}, 0, 18);
    ASSERT_TRUE(play.Until([&] { return play.CanReach("PopupDied.ResetBtn"); }, 5));
    play.Step(0.4f);
}

}  // namespace brakvel
