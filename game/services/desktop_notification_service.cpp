/*
 * Keeps each notification in two forms and fires them from one worker thread. Schedule stores a
 * calendar record for reading back and a steady-clock deadline in a queue sorted by time, then
 * wakes the worker, which sleeps until the earliest deadline and calls the shower. One mutex
 * guards the channels, the records and the queue. A channel has to be registered before anything
 * is scheduled on it.
 */
#include "game/services/desktop_notification_service.h"

#include <algorithm>
#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/desktop_notifier.h"

namespace tempest::game {
namespace {

// `t` moved by `seconds`, through the C library's calendar (which carries across days and months).
LocalDateTime After(const LocalDateTime& t, int seconds) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  // May pass 59: 23:59:58 on 31 December plus 5 gives second 63, which mktime turns into 00:00:03
  // on 1 January.
  tm.tm_sec = t.second + seconds;
  // -1 leaves it to the library to work out whether daylight saving applies.
  tm.tm_isdst = -1;
  std::mktime(&tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(Shower show) : show_(std::move(show)) {
  if (!show_)
    show_ = [](const std::string& title, const std::string& text, std::string& whyNot) {
      return engine::ShowDesktopNotification("Tempest Duel", title, text, whyNot);
    };
  worker_ = std::jthread([this](std::stop_token stop) { Deliver(stop); });
}

DesktopNotificationService::~DesktopNotificationService() {
  worker_.request_stop();
  worker_.join();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
  const std::lock_guard lock(mutex_);
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
}

void DesktopNotificationService::Schedule(const LocalNotification& notification, const std::string& channelId) {
  const int delay = std::clamp(notification.fireInSeconds, 0, 365 * 24 * 3600);
  {
    const std::lock_guard lock(mutex_);
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
      engine::Log("Notification \"" + notification.title + "\" refused: no channel " + channelId);
      return;
    }
    scheduled_.push_back({notification, channelId, After(GameClock::Now(), delay)});
    // The wait runs on the steady clock, so a fixed game clock or a change of system time shifts
    // the record's fireAt but not the moment of firing.
    pending_.emplace(std::chrono::steady_clock::now() + std::chrono::seconds(delay), notification);
  }
  wake_.notify_all();
  engine::Log("Notification \"" + notification.title + "\" in " + std::to_string(delay) + " s on " + channelId);
}

std::vector<ScheduledNotification> DesktopNotificationService::Scheduled() const {
  const std::lock_guard lock(mutex_);
  return scheduled_;
}

void DesktopNotificationService::Deliver(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (pending_.empty()) {
      wake_.wait(lock, stop, [&] { return !pending_.empty(); });
      continue;
    }
    const auto due = pending_.begin()->first;
    // Woken early when a sooner one comes in; then it is the one to wait for.
    if (wake_.wait_until(lock, stop, due, [&] { return pending_.begin()->first < due; })) continue;
    // A stop request also ends the wait with false; without this check a notification not yet due
    // would be shown at shutdown.
    if (stop.stop_requested()) break;
    const LocalNotification next = pending_.begin()->second;
    pending_.erase(pending_.begin());
    // The entry is copied and erased first so the lock can be dropped here: a slow shower then
    // never holds up Schedule.
    lock.unlock();
    std::string whyNot;
    if (show_(next.title, next.text, whyNot))
      engine::Log("Notification shown: " + next.title);
    else
      engine::Log("Notification \"" + next.title + "\": " + next.text + " (not shown on the desktop: " + whyNot + ")");
    lock.lock();
  }
}

}  // namespace tempest::game
