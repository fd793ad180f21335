#include "game/fighter/fighter_types.h"

#include "game/ai/ai_types.h"
#include "game/audio/audio_types.h"
#include "game/camera/camera_types.h"
#include "game/controls/controls_types.h"
#include "game/data/data_registration.h"
#include "game/fighter/better_jump.h"
#include "game/fighter/dumb_player_controller.h"
#include "game/fighter/enemy_controler.h"
#include "game/fighter/find_target.h"
#include "game/fighter/push_forward.h"
#include "game/fighter/skill_status.h"
#include "game/fighter/skill_status_info.h"
#include "game/match/match_types.h"
#include "game/skills/skill_types.h"

namespace tempest::game {

void RegisterFighterTypes(engine::ContentRegistry& registry) {
  registry.RegisterComponent<MyGameObject>();
  registry.RegisterComponent<AbstractCharacterControler>();
  registry.RegisterComponent<PlayerController>();
  registry.RegisterComponent<DumbPlayerController>();
  registry.RegisterComponent<EnemyControler>();
  registry.RegisterComponent<BetterJump>();
  registry.RegisterComponent<PushForward>();
  registry.RegisterComponent<SkillStatus>();
  registry.RegisterComponent<FindTarget>();
  registry.RegisterAsset<SkillStatusInfo>();
}

void RegisterFighterContent(engine::ContentRegistry& registry) {
  RegisterDataTypes(registry);
  RegisterFighterTypes(registry);
  RegisterSkillTypes(registry);
  RegisterAiTypes(registry);
  RegisterMatchTypes(registry);
  RegisterCameraTypes(registry);
  RegisterControlsTypes(registry);
  RegisterAudioTypes(registry);
}

}  // namespace tempest::game
