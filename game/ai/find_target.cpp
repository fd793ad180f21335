/*
 * Finds a fighter's opponent in two ways: from the arena's list of the other side, or with a
 * horizontal ray along the facing. Both need the fighter that Start fetches and return null
 * without it. The delayed turn-around search sits on top of them and acts only on a fighter whose
 * AI still has no target.
 */
#include "game/ai/find_target.h"

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/ai/ai.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void FindTarget::Start() {
  characterController = GetComponent<PlayerController>();
  box2D = GetComponent<engine::BoxCollider2D>();
}

PlayerController* FindTarget::UpdateTargetEnemy() {
  const PlayerController* self = characterController.get();
  const FightArena* arena = self ? self->arena.get() : nullptr;
  const CharacterHolder* holder = arena ? arena->fighters() : nullptr;
  if (!holder) return nullptr;
  // Any side other than PLAYER is matched against the players, and entry 0 is the one taken.
  return CharacterHolder::At(self->currentTypeObject == type_object::PLAYER ? holder->enemies : holder->players, 0);
}

PlayerController* FindTarget::UpdateTargetEnemyOneTime() {
  PlayerController* found = CastFirstEnemy(findTargetLength);
  // A miss returns null but keeps the earlier find in enemyController, so the field and the return
  // value can differ.
  if (found) enemyController = found;
  return found;
}

PlayerController* FindTarget::CastFirstEnemy(float viewLength) {
  PlayerController* self = characterController.get();
  if (!self) return nullptr;
  const engine::BoxCollider2D* box = box2D.get();
  const glm::vec2 origin = box ? box->bounds().center : glm::vec2(transform().position());
  const glm::vec2 dir(self->GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
  // Hits are tried in the order RaycastAll gives them, passing over those that OpponentOf rejects.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(origin, dir, viewLength))
    if (PlayerController* opponent = self->OpponentOf(hit)) return opponent;
  return nullptr;
}

engine::Routine FindTarget::SwitchDirectionFindTarget() {
  // The routine does not test this flag itself; a caller that wants one search at a time asks
  // isSearching() first.
  isRunningSwitchDirectionThread = true;
  co_await engine::WaitForSeconds{timeSwitchDirectionFindTarget};
  PlayerController* self = characterController.get();
  const AI* ai = GetComponent<AI>();
  // Checked after the wait, so a target gained in the meantime cancels the turn.
  if (self && ai && !ai->enemy) {
    self->SwitchDirection();
    UpdateTargetEnemy();
  }
  isRunningSwitchDirectionThread = false;
}

void FindTarget::VisitFields(engine::FieldVisitor& v) {
  v.Field("findTargetLength", findTargetLength);
  v.Field("timeSwitchDirectionFindTarget", timeSwitchDirectionFindTarget);
}

}  // namespace tempest::game
