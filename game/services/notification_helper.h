#pragma once
// NotificationHelper: schedules the game's one local notification, for a button bound as content.
#include "engine/core/component.h"
#include "game/services/notification_service.h"

namespace tempest::game {

/// Each ShowNotification() registers the default channel and schedules one notification five
/// seconds later; nothing cancels or repeats it.
class NotificationHelper : public engine::ComponentOf<NotificationHelper> {
 public:
  static constexpr const char* kTypeName = "NotificationHelper";
  static constexpr const char* kChannelId = "channel_id";

  void VisitFields(engine::FieldVisitor& v) override;
  void ShowNotification();
};

}  // namespace tempest::game
