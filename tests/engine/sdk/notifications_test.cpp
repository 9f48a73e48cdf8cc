/*
 * Runs NotificationsStandIn against a clock that the test moves by hand, so schedules lasting
 * hours are checked without waiting. A channel has to be registered before anything can be sent to
 * it. Channels and scheduled entries are stored in the folder, and a second instance on that
 * folder has to find them again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdk/Notifications.h"
#include "tests/engine/sdk/SdkTestUtil.h"

using namespace engine;
using namespace engine::sdk;
using namespace std::chrono;

namespace {
// A fixed instant; the fire times below are offsets from it.
const system_clock::time_point kNoon = system_clock::time_point(seconds(1'700'000'000));

NotificationChannel GameChannel() {
    return {"game_notifications", "Game Notifications", "Notifications for game", NotificationImportance::Default,
            LockScreenVisibility::Private};
}
}  // namespace

TEST(Notifications, ChannelsScheduleStatusUpdateCancelAndPersistence) {
    gh::test::TempFolder folder;
    system_clock::time_point now = kNoon;
    {
        // The clock captures now by reference, so assigning to now moves the time this instance
        // sees.
        NotificationsStandIn n(folder.Path(), [&] { return now; });
        // An id of 0 means that the notification was refused; accepted ones get ids above 0.
        EXPECT_EQ(n.Send({"t", "x"}, "game_notifications"), 0) << "no channel yet";
        n.RegisterChannel(GameChannel());
        ASSERT_EQ(n.Channels().size(), 1u);
        EXPECT_EQ(n.GetChannel("game_notifications")->importance, NotificationImportance::Default);
        EXPECT_EQ(n.GetChannel("game_notifications")->lockScreenVisibility, LockScreenVisibility::Private);

        Notification daily{"Come back!", "A new game is waiting", "icon_0", "icon_1", kNoon + hours(2), hours(24)};
        const int dailyId = n.Send(daily, "game_notifications");
        EXPECT_GT(dailyId, 0);
        Notification once{"Once", "only once", "", "", kNoon + minutes(5), std::nullopt};
        ASSERT_TRUE(n.SendWithId(once, "game_notifications", 77));

        EXPECT_EQ(n.Status(dailyId), NotificationStatus::Scheduled);
        EXPECT_EQ(n.Status(77), NotificationStatus::Scheduled);
        EXPECT_EQ(n.Status(12345), NotificationStatus::Unknown);
        // Both fire times have passed, at 5 minutes and at 2 hours. The single one counts as
        // delivered, while the daily one moves on to 2 + 24 = 26 hours.
        now = kNoon + hours(3);
        EXPECT_EQ(n.Status(77), NotificationStatus::Delivered);
        EXPECT_EQ(n.Status(dailyId), NotificationStatus::Scheduled) << "a daily one stays scheduled";
        EXPECT_EQ(NotificationsStandIn::NextFire(daily, now), kNoon + hours(26));

        Notification moved = daily;
        moved.title = "Updated";
        ASSERT_TRUE(n.Update(dailyId, moved, "game_notifications"));
        // Update replaces the entry under its id rather than adding one, and a delivered
        // notification stays listed until it is cancelled, so there are still two.
        ASSERT_EQ(n.Scheduled().size(), 2u);
        n.Cancel(77);
        EXPECT_EQ(n.Status(77), NotificationStatus::Unknown);
    }
    NotificationsStandIn restarted(folder.Path(), [&] { return now; });
    ASSERT_EQ(restarted.Channels().size(), 1u);
    EXPECT_EQ(restarted.Channels()[0].description, "Notifications for game");
    ASSERT_EQ(restarted.Scheduled().size(), 1u);
    const auto kept = restarted.Scheduled()[0];
    EXPECT_EQ(kept.notification.title, "Updated");
    EXPECT_EQ(kept.notification.repeatInterval, hours(24));
    // The first fire time is stored unchanged, not moved on to 26 hours. The next one is worked
    // out from it and the interval.
    EXPECT_EQ(kept.notification.fireTime, kNoon + hours(2));
    EXPECT_EQ(restarted.Status(kept.id), NotificationStatus::Scheduled);
    EXPECT_NE(restarted.Send({"n", "n"}, "game_notifications"), kept.id) << "ids are not reused";
    restarted.CancelAll();
    EXPECT_TRUE(restarted.Scheduled().empty());
}

TEST(Notifications, AnUnreadableStoreStartsEmpty) {
    gh::test::TempFolder folder;
    { std::ofstream(folder.Path() / "notifications.json") << "{\"channels\": [{\"no id\": 1}]}"; }
    // The file is valid JSON, but its channel has no id. The constructor must cope with that and
    // start empty instead of throwing.
    NotificationsStandIn n(folder.Path());
    EXPECT_TRUE(n.Channels().empty());
    EXPECT_TRUE(n.Scheduled().empty());
}
