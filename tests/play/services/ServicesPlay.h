#pragma once

#include <gmock/gmock.h>

#include "support/Play.h"

namespace brakvel {

/// A player who has finished the tutorial, and has had today's reward.
inline PlaySettings Returning(std::string scene, std::string services) {
    return {.scene = std::move(scene),
            .preferences = {"Tut=1", "Money=100.0", "FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"},
            .services = std::move(services)};
}

/// The parameters of each event of this name, as text.
inline std::vector<std::string> EventsNamed(const Play& play, std::string_view name) {
    std::vector<std::string> found;
    for (const Json& event : play.Events())
        if (event["name"] == name) found.push_back(event["params"].Dump());
    return found;
}

inline void TapInTurn(Play& play, const std::vector<std::string>& controls) {
    for (const std::string& control : controls) play.TapWhenReady(control);
}

}  // namespace brakvel
