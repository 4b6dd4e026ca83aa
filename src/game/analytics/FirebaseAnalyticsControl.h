#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/ads/AdsPos.h"
#include "game/analytics/AnalyticsNames.h"

namespace brakvel {

/// Sends the game's analytics events. Those raised while the remote configuration is fetching are lost.
class FirebaseAnalyticsControl : public Component {
public:
    inline static Handle<FirebaseAnalyticsControl> Instance;
    static constexpr const char* FIRST_PLAY = "FIRST_PLAY";
    static bool IsDroppingEvents();

    void OnCreate() override;

    void LogEventMode(mode m) { LogChoice("choose_mode", NameOf(m)); }
    void LogEventTut(Tutorials t) { LogChoice("tutorials", NameOf(t)); }
    void LogEventCharacter(int id) { LogChoice("character_selected", "character_0" + std::to_string(id)); }
    void LogEventBike(int id) { LogChoice("bike_paid", "bike_0" + std::to_string(id)); }
    void LogEventStunt(int id) { LogChoice("stunt_unlocked", "stunt_0" + std::to_string(id)); }
    void LogEventCamera(camType type) { LogChoice("Camera_type", NameOf(type)); }
    void LogEventRate(rateTrack rate) { LogChoice("Rate", NameOf(rate)); }
    void LogEventLanguage(language l) { LogChoice(NameOf(l), NameOf(l)); }
    void LogEventTime(TE_status time) { LogChoice(NameOf(FireBaseEventName::TE_status), NameOf(time)); }
    void LogEventAds(adType ads, AdsPos pos, bool stat);
    /// Starts the play-time milestones, once for an install.
    void LogTimePlay();

private:
    /// An event whose information is the name of its one parameter.
    void LogChoice(std::string_view event, std::string choice);
    Routine CountPlayTime();
};

}  // namespace brakvel
