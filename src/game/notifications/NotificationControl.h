#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace brakvel {

/// Replaces, at every launch, the plan of reminders for the next sixty days.
class NotificationControl : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void PushNotification();
    void PusNoti(std::string title, std::string t, LocalTime d, std::string id);

    /// Ids of localized texts; each text goes with the title at its place.
    std::vector<std::string> txtTitle;
    std::vector<std::string> txtDes;
};

}  // namespace brakvel
