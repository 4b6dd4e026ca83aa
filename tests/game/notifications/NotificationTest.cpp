/*
 * Runs the game's services for 2.2 seconds and reads the calls they log for notifications: the one
 * that clears the old plan, the schedule entries and the permission request. Each test puts its
 * conditions in place first, be it the clock, a stored count or the lists of texts, because the
 * plan is made during that run.
 */
#include "engine/storage/Preferences.h"
#include "game/notifications/NotificationControl.h"
#include "support/ServicesWorld.h"

namespace brakvel {

namespace {

/// "d0 2027-01-05T20:00:00", for a launch at this time.
std::vector<std::string> PlanAt(std::string_view time) {
    ServicesWorld s;
    s.world.Provide<Clock>(std::make_shared<VirtualClock>(*ParseTime(time)));
    s.Run(2.2f);
    EXPECT_EQ(s.Events("cancelAll", "notifications").size(), 1u);
    std::vector<std::string> plan;
    for (const Json& entry : s.Events("schedule", "notifications"))
        plan.push_back(entry["id"].AsString() + " " + entry["time"].AsString());
    return plan;
}

}  // namespace

TEST(Notifications, TodaysRemindersAreThoseStillAhead) {
    const auto early = PlanAt("2027-01-05T08:59"), midday = PlanAt("2027-01-05T14:59"),
               late = PlanAt("2027-01-05T15:00");
    // The count falls by one between 08:59 and 14:59 and by one more at 15:00 sharp, so 29, 28 and
    // 27 pin both steps.
    ASSERT_EQ(early.size(), 29u);
    ASSERT_EQ(midday.size(), 28u);
    ASSERT_EQ(late.size(), 27u);
    EXPECT_EQ(early[0], "d0 2027-01-05T12:00:29");
    EXPECT_EQ(early[1], "d0-1 2027-01-05T20:00:00");
    // The reminder at 20:00 was d0-1 in the early plan and is d0 here: the suffix counts the
    // entries left on a day, not fixed hours.
    EXPECT_EQ(midday[0], "d0 2027-01-05T20:00:00");
    EXPECT_THAT(late, testing::IsSupersetOf({"d1 2027-01-06T08:00:00", "d5 2027-01-10T08:00:00",
                                             "d7-1 2027-01-12T12:00:29", "d60-2 2027-03-06T20:00:00"}));
}

TEST(Notifications, PermissionIsAskedAtTheFirstStartAndEveryEleventh) {
    // The count runs from 0 to 10 and wraps, so 10 gives 0 without asking and the next start, at
    // 0, asks again.
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 2}, {9, 10}, {10, 0}}) {
        ServicesWorld s(R"({"notificationsAllowed": false})");
        s.world.Use<Preferences>().SetInt("count_permission_noti", before);
        s.Run(2.2f);
        EXPECT_EQ(s.Events("permission", "notifications").size(), before == 0 ? 1u : 0u);
        EXPECT_EQ(s.world.Use<Preferences>().GetInt("count_permission_noti"), after);
        EXPECT_FALSE(s.Events("schedule", "notifications").empty());
    }
}

TEST(Notifications, EachTextKeepsItsTitle) {
    ServicesWorld s;
    s.Run(2.2f);
    std::map<std::string, std::set<std::string>> textsByTitle;
    for (const Json& entry : s.Events("schedule", "notifications"))
        textsByTitle[entry["title"].AsString()].insert(entry["text"].AsString());
    // With a single title the loop below would prove little.
    EXPECT_GT(textsByTitle.size(), 1u);
    for (const auto& [title, texts] : textsByTitle) EXPECT_EQ(texts.size(), 1u) << title;
}

TEST(Notifications, NothingIsScheduledWithoutTextsOrWithTooFewTitles) {
    // In {2, 3} the third text has no title, and that is enough to drop the whole plan.
    for (const auto& [titles, texts] : {std::pair{0, 0}, {0, 3}, {3, 0}, {2, 3}}) {
        ServicesWorld s;
        s.The<NotificationControl>().txtTitle.resize(titles);
        s.The<NotificationControl>().txtDes.resize(texts);
        s.Run(2.2f);
        EXPECT_TRUE(s.Events("schedule", "notifications").empty());
        EXPECT_EQ(s.log.Count("No notifications are planned"), 1);
    }
}

}  // namespace brakvel
