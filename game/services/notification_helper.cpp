/*
 * Sends one fixed notification through whichever notification service is installed when the button
 * is clicked.
 */
#include "game/services/notification_helper.h"

#include "engine/content/field_visitor.h"
#include "game/services/game_services.h"

namespace tempest::game {

void NotificationHelper::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&NotificationHelper::ShowNotification>("ShowNotification", this);
}

void NotificationHelper::ShowNotification() {
  NotificationService& notifications = GameServices::Notifications();
  // Registered first, since the desktop service refuses an unknown channel; registering the same
  // id again just replaces it.
  notifications.RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
  notifications.Schedule({"SomeTitle", "SomeText", 5}, kChannelId);
}

}  // namespace tempest::game
