/*
 * Turns game happenings into analytics events: ad status, single choices and milestones of play
 * time. Each entry point first checks whether the remote configuration is being fetched, and if so
 * the event is dropped, not queued.
 */
#include "game/analytics/FirebaseAnalyticsControl.h"

#include "engine/storage/Preferences.h"
#include "game/launch/RemoteConfigController.h"
#include "services/Analytics.h"
#include "services/Reachability.h"

namespace brakvel {

BRAKVEL_COMPONENT(FirebaseAnalyticsControl);

bool FirebaseAnalyticsControl::IsDroppingEvents() { return RemoteConfigController::instance->isFetching; }

void FirebaseAnalyticsControl::OnCreate() {
    Instance = this;
    GetObject().Root().MakePersistent();
}

void FirebaseAnalyticsControl::LogEventAds(adType ads, AdsPos pos, bool stat) {
    if (IsDroppingEvents()) return;
    Use<Analytics>().LogEvent(NameOf(FireBaseEventName::ads_status),
                              {{"ads_pos", NameOf(pos)},
                               {"ads_stat", BoolText(stat)},
                               {"ads_type", NameOf(ads)},
                               {"internets", Use<Reachability>().IsReachable() ? "true" : "false"}});
}

void FirebaseAnalyticsControl::LogTimePlay() {
    Preferences& preferences = Use<Preferences>();
    if (IsDroppingEvents() || preferences.Has(FIRST_PLAY)) return;
    Start(CountPlayTime());
    // Stored when the count starts, not when it ends. A first session of 25 seconds sends two
    // milestones, and later sessions send none.
    preferences.SetInt(FIRST_PLAY, 1);
}

void FirebaseAnalyticsControl::LogChoice(std::string_view event, std::string choice) {
    // The choice is the parameter's name, with a constant 1 as its value.
    if (!IsDroppingEvents()) Use<Analytics>().LogEvent(event, {{std::move(choice), 1}});
}

Routine FirebaseAnalyticsControl::CountPlayTime() {
    // Gaps between milestones, not totals: 10 + 10 + 10 + 15 gives the 45 seconds of the fourth.
    static constexpr std::array<float, EnumNames(TE_status{}).size()> waits{10, 10, 10, 15, 15, 30, 30, 60, 120, 300};
    for (size_t milestone = 0; milestone < waits.size(); ++milestone) {
        co_await RealSeconds(waits[milestone]);
        LogEventTime(static_cast<TE_status>(milestone));
    }
}

}  // namespace brakvel
