/*
 * Registers the component types of the platform services with the content registry in a single
 * call; a further service component that content should be able to use needs its own line here.
 */
#include "game/services/services_types.h"

#include "game/services/game_service.h"
#include "game/services/in_app_review_helper.h"
#include "game/services/link_buttons.h"
#include "game/services/notification_helper.h"

namespace tempest::game {

void RegisterServicesTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<InAppReviewHelper>();
  registry.RegisterComponent<NotificationHelper>();
  registry.RegisterComponent<GameService>();
  registry.RegisterComponent<RateAppGooglePlay>();
  registry.RegisterComponent<OpenYouTubeLink>();
  registry.RegisterComponent<LeaderBoardButton>();
}

}  // namespace tempest::game
