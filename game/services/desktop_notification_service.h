#pragma once
// DesktopNotificationService: local notifications on the desktop: each is kept with the moment
// it fires, then shown by the desktop's notification daemon when there is one, else logged.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "game/services/game_clock.h"
#include "game/services/notification_service.h"

namespace tempest::game {

/// A notification as the service keeps it.
struct ScheduledNotification {
  LocalNotification notification;
  std::string channelId;
  /// The local time it fires at (the game's clock when scheduled, plus its delay).
  LocalDateTime fireAt;
};

/// A worker of its own waits for each notification's time and hands it to `show` (the desktop
/// daemon by default), so no frame waits on the bus. Destroying the service drops what has not
/// fired yet.
class DesktopNotificationService : public NotificationService {
 public:
  /// Shows a notification; false with the reason when it could not.
  using Shower = std::function<bool(const std::string& title, const std::string& text, std::string& whyNot)>;

  /// `show` null: the desktop's notification daemon.
  explicit DesktopNotificationService(Shower show = nullptr);
  ~DesktopNotificationService() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  /// Keeps `notification` with its time and fires it `fireInSeconds` from now; a channel never
  /// registered is refused (logged).
  void Schedule(const LocalNotification& notification, const std::string& channelId) override;

  /// Every notification scheduled so far, in order.
  std::vector<ScheduledNotification> Scheduled() const;

 private:
  void Deliver(std::stop_token stop);

  Shower show_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::multimap<std::chrono::steady_clock::time_point, LocalNotification> pending_;
  std::jthread worker_;  // last: it stops and joins before the rest goes
};

}  // namespace tempest::game
