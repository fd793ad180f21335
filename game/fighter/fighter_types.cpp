/*
 * Registers each fighter component type, and SkillStatusInfo as an asset type, with the registry
 * the caller passes, so content can refer to them. The types are template arguments, so a newly
 * added one needs its header included here as well as its own registration call.
 */
#include "game/fighter/fighter_types.h"

#include "game/fighter/better_jump.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/dumb_player_controller.h"
#include "game/fighter/enemy_controler.h"
#include "game/fighter/push_forward.h"
#include "game/fighter/skill_status.h"
#include "game/fighter/skill_status_info.h"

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
  registry.RegisterComponent<CharacterHolder>();
  registry.RegisterAsset<SkillStatusInfo>();
}

}  // namespace tempest::game
