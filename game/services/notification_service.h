#pragma once
// NotificationService: local notifications on a named channel, fired by the device at a time.
#include <string>

namespace tempest::game {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;  // high
};

struct LocalNotification {
  std::string title;
  std::string text;
  int fireInSeconds = 0;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules `notification` on the channel `channelId`.
  virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace tempest::game
