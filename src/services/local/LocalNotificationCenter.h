/*
 * Records the calls made to the notification service and shows nothing on the device, so no fire
 * time is waited for here. A permission request is answered from a setting.
 */
#pragma once

#include "services/AndroidNotificationCenter.h"
#include "services/local/LocalProvider.h"

namespace brakvel {

class LocalNotificationCenter : public AndroidNotificationCenter, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void RegisterChannel(const NotificationChannel& channel) override {
        Record(service, "channel", {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    }

    std::shared_ptr<const PermissionRequest> RequestPermission() override {
        Record(service, "permission");
        // Shared with the caller, who sees it as read-only and must look at Status again to learn
        // the answer. The callback keeps it alive if the caller drops it.
        const auto request = std::make_shared<PermissionRequest>();
        // Read at the request, so a later change of the setting does not count.
        const auto answer = Settings().notificationsAllowed ? PermissionStatus::Allowed : PermissionStatus::Denied;
        Later([request, answer] { request->Status = answer; });
        return request;
    }

    void Send(const Notification& notification, const std::string& channelId) override {
        // The intent data serves as the id, so notifications with equal data have equal ids in the
        // record.
        Record(service, "schedule",
               {{"id", notification.intentData},
                {"time", FormatTime(notification.fireTime)},
                {"title", notification.title},
                {"text", notification.text},
                {"channel", channelId},
                {"smallIcon", notification.smallIcon},
                {"largeIcon", notification.largeIcon}});
    }

    void CancelAll() override { Record(service, "cancelAll"); }

private:
    static constexpr const char* service = "notifications";
};

}  // namespace brakvel
