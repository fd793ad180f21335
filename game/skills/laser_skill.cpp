/*
 * Lets a ray pass through enemy fighters by remembering in struck_ whom this cast has hit and
 * emptying that list when the object is rearmed.
 */
#include "game/skills/laser_skill.h"

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {
namespace {
// Two fighters in a duel; a few more in case a mode brings them.
constexpr std::size_t kFightersACastMeets = 4;
}  // namespace

void LaserSkill::Awake() {
  SkillObjectMareth::Awake();
  struck_.reserve(kFightersACastMeets);
}

void LaserSkill::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerController* target = EnemyOf(other);
  // Tested before the fighter is recorded, so a contact while attacking is switched off does not
  // use up that fighter's one hit.
  if (!target || !isAtkWhenOnTriggerEnter) return;
  if (std::find(struck_.begin(), struck_.end(), target) != struck_.end()) return;
  struck_.push_back(target);
  AttackSound();
  ChangeDirectionOfTarget(*target);
  Hit(*target, damage, isLightSkill);
  if (explosionEffectPrefab.empty())
    SkillEffect(other.gameObject());
  else if (SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get())
    fx->GenerateRandomPositionEffect(explosionEffectPrefab, target->transform().position());
}

void LaserSkill::Rearm() {
  SkillObjectMareth::Rearm();
  // Clearing keeps the vector's capacity, so the room reserved in Awake serves later casts too.
  struck_.clear();
}

}  // namespace tempest::game
