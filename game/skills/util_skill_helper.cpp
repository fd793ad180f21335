/*
 * Switches protection flags and the body type on the PlayerController of the same object, and
 * casts rays along its facing to find opponents. Start looks the fighter up once; while there is
 * none, the switches do nothing and the enemy queries come back null or empty. OpponentOf decides
 * in each ray query which hits count as an enemy.
 */
#include "game/skills/util_skill_helper.h"

#include <algorithm>

#include "engine/physics/physics_2d.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {

// A direction other than 1 counts as left, the same reading CastToGetTeleportPoint uses for its
// distance.
glm::vec2 Facing(const PlayerController& pc) { return {pc.GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f}; }

}  // namespace

void UtilSkillHelper::Start() { characterController = GetComponent<PlayerController>(); }

// The protection is a plain flag, not a count: after two overlapping calls, a single
// ChangeToNormal ends it. SetDefend and UnDefend work the same way on isImmortal.
void UtilSkillHelper::ChangeToUnshockable() {
  if (PlayerController* pc = characterController.get()) pc->unShockable = true;
}

void UtilSkillHelper::ChangeToNormal() {
  if (PlayerController* pc = characterController.get()) pc->unShockable = false;
}

void UtilSkillHelper::SetDefend() {
  if (PlayerController* pc = characterController.get()) pc->isImmortal = true;
}

void UtilSkillHelper::UnDefend() {
  if (PlayerController* pc = characterController.get()) pc->isImmortal = false;
}

void UtilSkillHelper::ChangeToStaticBody() {
  if (PlayerController* pc = characterController.get()) pc->ChangeToStaticBody();
}

void UtilSkillHelper::ChangeToDynamicBody() {
  if (PlayerController* pc = characterController.get()) pc->ChangeToDynamicBody();
}

glm::vec2 UtilSkillHelper::CastToGetTeleportPoint(float maxRange) const {
  PlayerController* pc = characterController.get();
  if (!pc) return glm::vec2(transform().position());
  const glm::vec3 at = pc->transform().position();
  // The first accepted hit wins, so this is the nearest enemy only as long as CastView lists its
  // hits by distance. The enemy's x is returned without the stage clamp applied below.
  for (const engine::RaycastHit2D& hit : pc->CastView(maxRange))
    if (const PlayerController* enemy = pc->OpponentOf(hit)) return {enemy->transform().position().x, at.y};
  float x = at.x + (pc->GetIntDirection() == 1 ? maxRange : -maxRange);
  // Only the bound ahead is applied. Facing right from x = 8 with maxRange 5 gives 13, which a
  // maxPointX of 10 cuts to 10; facing left, minPointX is the limit.
  if (const FightArena* arena = pc->arena.get())
    x = pc->GetIntDirection() == 1 ? std::min(arena->maxPointX, x) : std::max(arena->minPointX, x);
  return {x, at.y};
}

// Serves both CastFirstEnemy overloads. Only the origin differs between them: the direction comes
// from the caster, so the rotation of a transform passed as the origin has no effect on the ray.
PlayerController* UtilSkillHelper::FirstEnemyFrom(glm::vec2 origin, float viewLength) const {
  const PlayerController* pc = characterController.get();
  if (!pc) return nullptr;
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(origin, Facing(*pc), viewLength))
    if (PlayerController* enemy = pc->OpponentOf(hit)) return enemy;
  return nullptr;
}

PlayerController* UtilSkillHelper::CastFirstEnemy(float viewLength) const {
  const PlayerController* pc = characterController.get();
  return pc ? FirstEnemyFrom(pc->RayOrigin(), viewLength) : nullptr;
}

PlayerController* UtilSkillHelper::CastFirstEnemy(const engine::Transform& rayOrigional, float viewLength) const {
  return FirstEnemyFrom(glm::vec2(rayOrigional.position()), viewLength);
}

std::vector<PlayerController*> UtilSkillHelper::CastAllEnemy(float viewLength) const {
  std::vector<PlayerController*> found;
  const PlayerController* pc = characterController.get();
  if (!pc) return found;
  // One entry is added per accepted hit, so a fighter that OpponentOf returns for two hits is
  // listed twice.
  for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll(pc->RayOrigin(), Facing(*pc), viewLength))
    if (PlayerController* enemy = pc->OpponentOf(hit)) found.push_back(enemy);
  return found;
}

void UtilSkillHelper::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&UtilSkillHelper::ChangeToUnshockable>("ChangeToUnshockable", this);
  v.Operation<&UtilSkillHelper::ChangeToNormal>("ChangeToNormal", this);
  v.Operation<&UtilSkillHelper::SetDefend>("SetDefend", this);
  v.Operation<&UtilSkillHelper::UnDefend>("UnDefend", this);
  v.Operation<&UtilSkillHelper::ChangeToStaticBody>("ChangeToStaticBody", this);
  v.Operation<&UtilSkillHelper::ChangeToDynamicBody>("ChangeToDynamicBody", this);
}

}  // namespace tempest::game
