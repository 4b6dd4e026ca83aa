/*
 * Defines the values that analytics events may carry and pairs each enum with a table of its
 * spellings. A name is found by position, so a table must list its entries in the order of the
 * enumerators, and a new value needs an entry in both. The functions use their parameter only for
 * its type, which selects the right overload.
 */
#pragma once

#include <array>

namespace brakvel {

// Each of these values goes to analytics as its name, never as its number.

enum class mode { gamemode_career_start, gamemode_police_start, gamemode_dirt_start };
constexpr auto EnumNames(mode) {
    return std::array{"gamemode_career_start", "gamemode_police_start", "gamemode_dirt_start"};
}

enum class Tutorials { tut_step_1, tut_step_2, tut_step_3, tut_step_4 };
constexpr auto EnumNames(Tutorials) { return std::array{"tut_step_1", "tut_step_2", "tut_step_3", "tut_step_4"}; }

enum class camType { camera_third_person, camera_three_quarter, camera_first_person };
constexpr auto EnumNames(camType) {
    return std::array{"camera_third_person", "camera_three_quarter", "camera_first_person"};
}

enum class rateTrack { btn_rate, btn_quit_rate };
constexpr auto EnumNames(rateTrack) { return std::array{"btn_rate", "btn_quit_rate"}; }

enum class language { english, portugues, espanol };
constexpr auto EnumNames(language) { return std::array{"english", "portugues", "espanol"}; }

/// A rewarded ad, or an interstitial ("forced ad").
enum class adType { rw, fa };
constexpr auto EnumNames(adType) { return std::array{"rw", "fa"}; }

// The order is also the order of play-time milestones: FirebaseAnalyticsControl casts its loop
// index to this type.
enum class TE_status {
    Played_10s,
    Played_20s,
    Played_30s,
    Played_45s,
    Played_60s,
    Played_90s,
    Played_120s,
    Played_180s,
    Played_300s,
    Played_600s
};
// The length of this table also fixes the size of the array of waits in CountPlayTime, so a new
// milestone needs a wait as well.
constexpr auto EnumNames(TE_status) {
    return std::array{"Played_10s", "Played_20s",  "Played_30s",  "Played_45s",  "Played_60s",
                      "Played_90s", "Played_120s", "Played_180s", "Played_300s", "Played_600s"};
}

enum class FireBaseEventName { Screen_Lobby, Order_status, Bike_status, ads_status, TE_status };
constexpr auto EnumNames(FireBaseEventName) {
    return std::array{"Screen_Lobby", "Order_status", "Bike_status", "ads_status", "TE_status"};
}

/// How events and log lines spell a truth value.
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace brakvel
