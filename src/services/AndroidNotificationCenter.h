#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"

namespace brakvel {

/// Registered with the default importance.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
    std::string intentData;  ///< handed to the app when the player opens it from the notification
};

enum class PermissionStatus { RequestPending, Allowed, Denied };

struct PermissionRequest {
    PermissionStatus Status = PermissionStatus::RequestPending;
};

/// Notifications that the device shows by itself, later.
class AndroidNotificationCenter {
public:
    virtual ~AndroidNotificationCenter() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::shared_ptr<const PermissionRequest> RequestPermission() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    /// Both those on show and those still to come.
    virtual void CancelAll() = 0;
};

}  // namespace brakvel
