/*
 * Replaces the planned reminders at each start with a fresh set that reaches sixty days ahead. The
 * old ones are cancelled at once, and the new ones follow after a short delay, counted from the
 * time at that moment. Each reminder gets a title and text picked at random, in the player's
 * language.
 */
#include "game/notifications/NotificationControl.h"

#include "engine/core/Log.h"
#include "game/localization/Localized.h"
#include "game/notifications/MyNotification.h"

namespace brakvel {

BRAKVEL_COMPONENT(NotificationControl);

namespace {

using namespace std::chrono_literals;

constexpr float planDelay = 2;  // game seconds
// Times since midnight, added to the start of a day.
constexpr std::chrono::seconds morning = 8h, noon = 12h + 29s, evening = 20h;

struct Reminder {
    std::string id;
    LocalTime time;
};

std::vector<Reminder> PlanReminders(LocalTime now) {
    const LocalDate today = std::chrono::floor<std::chrono::days>(now);
    std::vector<Reminder> plan;
    const auto add = [&](int day, std::initializer_list<std::chrono::seconds> times) {
        for (int count = 0; std::chrono::seconds time : times) {
            // The first of a day is "d1", the next ones "d1-1" and "d1-2", so each id in a plan is
            // different.
            plan.push_back({count == 0 ? Format("d{}", day) : Format("d{}-{}", day, count),
                            today + std::chrono::days(day) + time});
            ++count;
        }
    };

    // At 8:00 noon and evening are still planned for today, at 10:00 only the evening, and from
    // 15:00 on nothing.
    if (now < today + 9h)
        add(0, {noon, evening});
    else if (now < today + 15h)
        add(0, {evening});
    add(1, {morning, noon, evening});
    for (int day : {2, 3, 5}) add(day, {morning});
    for (int day : {7, 14, 21, 30, 40, 50, 60}) add(day, {morning, noon, evening});
    return plan;
}

}  // namespace

void NotificationControl::Describe(Fields& fields) {
    FIELD(txtTitle);
    FIELD(txtDes);
}

void NotificationControl::OnStart() {
    Start(MyNotification::RequestAuthorizationAndroid(GetWorld()));
    MyNotification::CreateChannel(GetWorld());
    MyNotification::CancelAll(GetWorld());
    After(planDelay, [this] { PushNotification(); });
}

void NotificationControl::PushNotification() {
    // One index picks both title and text, so each text needs a title at its place; spare titles
    // do no harm.
    if (txtDes.empty() || txtTitle.size() < txtDes.size())
        return Log::Error("No notifications are planned: there are {} titles for {} texts", txtTitle.size(),
                          txtDes.size());

    for (const Reminder& reminder : PlanReminders(Use<Clock>().Now())) {
        const int pick = GetRandom().Range(0, static_cast<int>(txtDes.size()));
        PusNoti(Localized(txtTitle[pick]), Localized(txtDes[pick]), reminder.time, reminder.id);
    }
}

void NotificationControl::PusNoti(std::string title, std::string t, LocalTime d, std::string id) {
    // The id travels as the callback text of the notification.
    MyNotification::SendPush(GetWorld(), std::move(title), std::move(t), d, std::move(id));
}

}  // namespace brakvel
