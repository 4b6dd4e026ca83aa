#pragma once

#include "game/garage/GaraManager.h"
#include "support/Play.h"

namespace brakvel {

/// The garage of a player who has finished the tutorial, and has had today's reward.
inline PlaySettings InGarage(float money, std::vector<std::string> more = {}, std::string services = {}) {
    more.insert(more.end(),
                {"Tut=1", Format("Money={:.1f}", money), "FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"});
    return {.scene = "Gara", .preferences = std::move(more), .services = std::move(services)};
}

inline float Balance(Play& play) { return play.Pref("Money").AsFloat(); }
inline const Bike& BikeAt(size_t position) { return GaraManager::Instance->data->BikeList.at(position); }

inline void TapAll(Play& play, std::initializer_list<const char*> controls) {
    for (const char* control : controls) play.TapWhenReady(control);
}

inline void WatchAd(Play& play, const char* button) {
    play.Step(3);  // for the ad to load
    play.TapWhenReady(button);
    play.TapWhenReady("closeAd", 60);
    play.Step(0.2f);
}

}  // namespace brakvel
