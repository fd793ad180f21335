/*
 * Runs a leap-and-shoot skill from two animation events: one pushes the fighter's body up, the
 * other summons a ball through balls_ and gives it the caster's side and, when the caster faces
 * the opponent, a target. Start fetches the controller and prepares balls_, so both events count
 * on it having run. The opponent is looked up again at each release, not stored.
 */
#include "game/skills/jump_bigbang_skill.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/fighter/character_holder.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"
#include "game/skills/auto_follow_target_skill_object.h"

namespace tempest::game {

void JumpBigbangSkill::Start() {
  playerController = GetComponent<PlayerController>();
  balls_.SetLook(LookOf(gameObject()));
  balls_.Reserve(*world(), finalBall);
}

PlayerController* JumpBigbangSkill::Opponent() const {
  const PlayerController* caster = playerController.get();
  const FightArena* arena = caster ? caster->arena.get() : nullptr;
  const CharacterHolder* roster = arena ? arena->fighters() : nullptr;
  if (!roster) return nullptr;
  // A caster of type PLAYER looks in the enemies list, a caster of another type in the players
  // list.
  return CharacterHolder::At(caster->currentTypeObject == type_object::PLAYER ? roster->enemies : roster->players, 0);
}

bool JumpBigbangSkill::IsFaceEnemy() const {
  const PlayerController* caster = playerController.get();
  const PlayerController* enemy = Opponent();
  if (!caster || !enemy) return false;
  const float dx = enemy->transform().position().x - caster->transform().position().x;
  // Direction 1 means facing +x. With the caster at x 2 and the enemy at x 5, dx is 3, so only
  // direction 1 gives true; at equal x neither direction does.
  return caster->GetIntDirection() == 1 ? dx > 0.0f : dx < 0.0f;
}

void JumpBigbangSkill::JumpSkill() {
  const PlayerController* caster = playerController.get();
  if (engine::Rigidbody2D* body = caster ? caster->rig2d.get() : nullptr) body->AddForce({0.0f, jumpForce});
}

void JumpBigbangSkill::GenFinalball() {
  const engine::GameObject* at = ballTransforml.get();
  // Without ballTransforml the ball takes this object's own position and rotation.
  const engine::Transform& from = at ? at->transform() : transform();
  engine::GameObject* made = balls_.Summon(*world(), finalBall, from.position(), from.rotation());
  if (!made) return;
  auto* ball = made->GetComponent<AutoFollowTargetSkillObject>();
  if (!ball) return engine::Log(gameObject().name() + ": the final ball's template has no AutoFollowTargetSkillObject");
  const PlayerController* caster = playerController.get();
  if (caster) ball->skillType = caster->currentTypeObject;
  // A true answer implies that Opponent() is not null, so the dereference needs no check of its
  // own.
  if (IsFaceEnemy()) ball->target = &Opponent()->gameObject();
}

void JumpBigbangSkill::VisitFields(engine::FieldVisitor& v) {
  v.Field("jumpForce", jumpForce);
  v.Field("finalBall", finalBall);
  v.Field("ballTransforml", ballTransforml);
  v.Operation<&JumpBigbangSkill::JumpSkill>("JumpSkill", this);
  v.Operation<&JumpBigbangSkill::GenFinalball>("GenFinalball", this);
}

}  // namespace tempest::game
