// Local notifications on the desktop: each is kept with the moment it fires, shown when due (in
// the order of their times), and logged in full when the desktop has no notification daemon.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "game/services/desktop_notification_service.h"
#include "game/services/game_services.h"
#include "game/services/notification_helper.h"

namespace tempest::game {
namespace {

using namespace std::chrono_literals;

// Waits up to two seconds for `done`.
template <class Done>
bool Eventually(Done done) {
  // Polls every 10 ms, at most 200 times. The last call to `done` also counts a condition met
  // during the final sleep. Since `done` is called again after it has held, it must stay true once
  // it is.
  for (int i = 0; i < 200 && !done(); ++i) std::this_thread::sleep_for(10ms);
  return done();
}

TEST(Notifications, EachIsKeptWithItsTimeAndShownWhenDueInTheOrderOfTheirTimes) {
  engine::LogRing::SetEcho(false);
  std::mutex mutex;
  std::vector<std::string> shown;
  // This callback takes the place of the desktop's own display, and its `true` means shown. It
  // uses `mutex` and `shown`, so both are declared before the service and outlive it.
  DesktopNotificationService service([&](const std::string& title, const std::string& text, std::string&) {
    const std::lock_guard lock(mutex);
    shown.push_back(title + ": " + text);
    return true;
  });
  // Holds the clock still while scheduling, so the due times can be compared exactly: 23:59:58
  // plus 1 second gives 23:59:59, plus 0 gives 23:59:58.
  GameClock::SetNow(LocalDateTime{2026, 12, 31, 23, 59, 58});
  service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
  service.Schedule({"Later", "one second", 1}, "channel_id");
  service.Schedule({"Now", "at once", 0}, "channel_id");
  service.Schedule({"Lost", "no such channel", 0}, "other");
  GameClock::SetNow(std::nullopt);
  const auto scheduled = service.Scheduled();
  ASSERT_EQ(scheduled.size(), 2u) << "a channel never registered takes nothing";
  // The list keeps the order of the calls, so "Later" comes first here although it is shown
  // second.
  EXPECT_EQ(scheduled[0].fireAt, (LocalDateTime{2026, 12, 31, 23, 59, 59}));
  EXPECT_EQ(scheduled[1].fireAt, (LocalDateTime{2026, 12, 31, 23, 59, 58}));
  EXPECT_TRUE(engine::LogRing::Contains("refused: no channel other"));
  ASSERT_TRUE(Eventually([&] {
    const std::lock_guard lock(mutex);
    return shown.size() == 2;
  }));
  EXPECT_EQ(shown, (std::vector<std::string>{"Now: at once", "Later: one second"}));
  EXPECT_TRUE(engine::LogRing::Contains("Notification shown: Later"));
  engine::LogRing::SetEcho(true);
}

TEST(Notifications, WithoutANotificationDaemonTheNotificationIsLogged) {
  engine::LogRing::SetEcho(false);
  // An entry left by an earlier test would satisfy the searches below.
  engine::LogRing::Clear();
  // The pointer from getenv may not survive setenv, so the value is copied. Afterwards `before`
  // serves only to tell whether the variable was set.
  const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string saved = before ? before : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tempest-test-bus", 1);
  {
    // Made after the address is changed and destroyed at the end of the block, before the address
    // is put back.
    DesktopNotificationService service;  // the desktop's daemon, which is not there
    service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    service.Schedule({"SomeTitle", "SomeText", 0}, "channel_id");
    EXPECT_TRUE(Eventually([] { return engine::LogRing::Contains("not shown on the desktop"); }));
  }
  EXPECT_TRUE(engine::LogRing::Contains("Notification \"SomeTitle\": SomeText (not shown on the desktop: "));
  // A variable that was unset is removed again, because an empty value is not the same as none.
  if (before)
    setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  engine::LogRing::SetEcho(true);
}

TEST(Notifications, TheHelperSchedulesOneNotificationFiveSecondsAfterEachCall) {
  engine::LogRing::SetEcho(false);
  RecordingNotificationService& notifications = GameServices::NotificationStandIn();
  notifications.channels.clear();
  notifications.scheduled.clear();
  NotificationHelper helper;
  helper.ShowNotification();
  helper.ShowNotification();
  // Two identical notifications stay two entries.
  ASSERT_EQ(notifications.scheduled.size(), 2u);
  for (const auto& [notification, channel] : notifications.scheduled) {
    EXPECT_EQ(notification.title, "SomeTitle");
    EXPECT_EQ(notification.text, "SomeText");
    EXPECT_EQ(notification.fireInSeconds, 5);
    EXPECT_EQ(channel, "channel_id");
  }
  ASSERT_FALSE(notifications.channels.empty());
  EXPECT_EQ(notifications.channels[0].name, "Default Channel");
  EXPECT_EQ(notifications.channels[0].description, "Generic notifications");
  EXPECT_EQ(notifications.channels[0].importance, 4);
  engine::LogRing::SetEcho(true);
}

}  // namespace
}  // namespace tempest::game
