#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Routine.h"

namespace brakvel {

class World;

/// The game's one notification channel, and the permission to use it.
class MyNotification {
public:
    static constexpr const char* channelId = "default_channel";
    static constexpr const char* channelName = "Default Channel";
    static constexpr const char* channelDes = "Generic notifications";
    static constexpr const char* smallIcon = "smallicon";
    static constexpr const char* largeIcon = "largeicon";
    static constexpr const char* count_permission_noti = "count_permission_noti";

    static void CreateChannel(World& world);
    /// Asks at the first start, and then at every eleventh.
    static Routine RequestAuthorizationAndroid(World& world);
    /// `callBack` comes back to the app when the player opens the notification.
    static void SendPush(World& world, std::string title, std::string des, LocalTime timeDelay, std::string callBack);
    static void CancelAll(World& world);
    static void CancelAllScheduleNotification(World& world) { CancelAll(world); }
    /// The game makes no use of what opened it.
    static std::string GetNotificationCallback() { return ""; }
};

}  // namespace brakvel
