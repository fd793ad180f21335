/*
 * Fills the content registry by handing it to one register function after another, from the data
 * types to the art content and the roster check. Nothing is stored here, so the types of a further
 * module reach the registry through a call added to this list.
 */
#include "game/game_content.h"

#include "game/ai/ai_types.h"
#include "game/art/game_art.h"
#include "game/audio/audio_types.h"
#include "game/camera/camera_types.h"
#include "game/controls/controls_types.h"
#include "game/data/data_registration.h"
#include "game/devtools/devtools_types.h"
#include "game/economy/economy_types.h"
#include "game/menu/selection_types.h"
#include "game/effects/effects_types.h"
#include "game/fighter/fighter_types.h"
#include "game/match/match_types.h"
#include "game/menu/menu_types.h"
#include "game/roster_check.h"
#include "game/services/services_types.h"
#include "game/skills/skill_types.h"
#include "game/store/store_types.h"
#include "game/support/support_types.h"
#include "game/tutorial/tutorial_types.h"
#include "game/training/training_types.h"

namespace tempest::game {

// The registry belongs to the caller; it is passed on by reference, so every call below works on
// the same object.
void RegisterGameContent(engine::ContentRegistry& registry) {
  RegisterDataTypes(registry);
  RegisterSupportTypes(registry);
  RegisterStoreTypes(registry);
  RegisterEffectsTypes(registry);
  RegisterFighterTypes(registry);
  RegisterSkillTypes(registry);
  RegisterAiTypes(registry);
  RegisterControlsTypes(registry);
  RegisterCameraTypes(registry);
  RegisterAudioTypes(registry);
  RegisterEconomyTypes(registry);
  RegisterSelectionTypes(registry);
  RegisterServicesTypes(registry);
  RegisterMatchTypes(registry);
  RegisterMenuTypes(registry);
  RegisterTutorialTypes(registry);
  RegisterTrainingTypes(registry);
  RegisterDevtoolsTypes(registry);
  art::RegisterArtContent(registry);
  RegisterRosterCheck(registry);
}

}  // namespace tempest::game
