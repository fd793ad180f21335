/*
 * Pushes an object forward while a rush is on and shows sparks and sounds on the opponents ahead.
 * Start finds the fighter, the animation events set isMoving, and Update moves first and then
 * casts the ray from the new position.
 */
#include "game/skills/skill_fast_move_helper.h"

#include <cmath>

#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void SkillFastMoveHelper::Start() { playerControler = gameObject().GetComponentInParent<PlayerController>(); }

int SkillFastMoveHelper::GetIntDirection() const {
  // An angle of 359.7 rounds to 360 and the remainder makes it 0, so it still counts as unturned;
  // 180 gives -1.
  const long y = std::lround(transform().eulerAngles().y) % 360;  // whole degrees: no rounding noise
  return y == 0 ? 1 : -1;
}

void SkillFastMoveHelper::Update() {
  if (!isMoving) return;
  transform().Translate({moveSpeed * world()->time().deltaTime, 0.0f, 0.0f});
  const PlayerController* pc = playerControler.get();
  // Without a fighter there is no side to compare with, so the object moves but no ray is cast.
  if (!pc) return;
  const engine::GameObject* from = rayOrigionl.get();
  const glm::vec2 origin(from ? from->transform().position() : transform().position());
  const glm::vec2 direction(GetIntDirection() == 1 ? 1.0f : -1.0f, 0.0f);
  SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get();
  SoundManager* sounds = SoundManager::Instance.get();
  for (PlayerController* enemy : targets_.Along(*pc, origin, direction, rayLength)) {
    if (fx) fx->GenRandomSkillEffect(&enemy->gameObject());
    if (sounds) sounds->MakeAttackSound1();
  }
}

void SkillFastMoveHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("isMoving", isMoving);
  v.Field("moveSpeed", moveSpeed);
  v.Field("rayLength", rayLength);
  v.Field("damage", damage);
  v.Field("rayOrigionl", rayOrigionl);
  v.Operation<&SkillFastMoveHelper::StartFastMove>("StartFastMove", this);
  v.Operation<&SkillFastMoveHelper::StopFastMove>("StopFastMove", this);
}

}  // namespace tempest::game
