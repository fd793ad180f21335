/*
 * Spawns pooled blasts on a timer while the animation has spawning switched on. Start prepares the
 * pool, Update runs the timer, and SpawnBlast places, turns and assigns one blast; it is also
 * registered as an operation, and a call made that way leaves the timer untouched.
 */
#include "game/skills/gundrak_explosion.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "game/skills/skill_object_mareth.h"

namespace tempest::game {

// The blasts wear the spawner's look, which its caster gave it.
void GundrakExplosion::Start() {
  blasts_.SetLook(LookOf(gameObject()));
  blasts_.Reserve(*world(), blastPrefab);
}

void GundrakExplosion::OnEnable() { currTime = 0.0f; }

void GundrakExplosion::Update() {
  // The timer stands still while spawning is off and keeps its value: stopped at 0.3 of a 0.5
  // interval, it needs 0.2 s more once switched on again.
  if (!isSpawningBlast) return;
  currTime += world()->time().deltaTime;
  if (currTime < spawnInterval) return;
  SpawnBlast();
  currTime = 0.0f;
}

void GundrakExplosion::SpawnBlast() {
  const engine::GameObject* at = spawnTransform.get();
  const glm::vec3 position = at ? at->transform().position() : transform().position();
  // Drawn from the world's own random, so each blast advances that shared sequence by one draw.
  const int degrees = world()->random().Range(0, 359);
  const glm::quat rotation = glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0.0f, 0.0f, 1.0f));
  engine::GameObject* blast = blasts_.Summon(*world(), blastPrefab, position, rotation);
  // The spawner's caster owns the blasts; a template's own side would hurt the wrong fighter.
  const SkillObjectMareth* owner = GetComponent<SkillObjectMareth>();
  SkillObjectMareth* shot = blast ? blast->GetComponent<SkillObjectMareth>() : nullptr;
  // Written after every Summon; if either object lacks the component, the blast keeps the side it
  // came with.
  if (owner && shot) shot->skillType = owner->skillType;
}

void GundrakExplosion::VisitFields(engine::FieldVisitor& v) {
  v.Field("blastPrefab", blastPrefab);
  v.Field("isSpawningBlast", isSpawningBlast);
  v.Field("spawnInterval", spawnInterval);
  v.Field("currTime", currTime);
  v.Field("spawnTransform", spawnTransform);
  v.Operation<&GundrakExplosion::SpawnBlast>("SpawnBlast", this);
}

}  // namespace tempest::game
