/*
 * Hands notifications to Android's notification center on one channel, and keeps a count of starts
 * in the preferences to space out the permission requests.
 */
#include "game/notifications/MyNotification.h"

#include "engine/storage/Preferences.h"
#include "services/AndroidNotificationCenter.h"

namespace brakvel {

void MyNotification::CreateChannel(World& world) {
    world.Use<AndroidNotificationCenter>().RegisterChannel({channelId, channelName, channelDes});
}

Routine MyNotification::RequestAuthorizationAndroid(World& world) {
    constexpr int quietStarts = 10;
    Preferences& preferences = world.Use<Preferences>();
    const int starts = preferences.GetInt(count_permission_noti);
    if (starts == 0) {
        // The count is saved only after the answer, so a start that ends while the request is
        // pending asks again next time.
        const auto request = world.Use<AndroidNotificationCenter>().RequestPermission();
        while (request->Status == PermissionStatus::RequestPending) co_await NextFrame();
    }
    // The count runs from 0 to 10 and back to 0, so starts 1, 12 and 23 ask.
    preferences.SetInt(count_permission_noti, starts >= quietStarts ? 0 : starts + 1);
}

void MyNotification::SendPush(World& world, std::string title, std::string des, LocalTime timeDelay,
                              std::string callBack) {
    world.Use<AndroidNotificationCenter>().Send(
        {std::move(title), std::move(des), smallIcon, largeIcon, timeDelay, std::move(callBack)}, channelId);
}

void MyNotification::CancelAll(World& world) { world.Use<AndroidNotificationCenter>().CancelAll(); }

}  // namespace brakvel
