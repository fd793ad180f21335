#include "game/skills/ormund_bigbang_ball.h"

#include "engine/physics/collider_2d.h"
#include "game/effects/effects_helper.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void OrmundBigbangBall::OnTriggerEnter2D(engine::Collider2D& other) {
  if (PlayerController* target = EnemyOf(other)) {
    AttackSound();  // on every touch of an enemy fighter, before anything else
    if (hasExplosionState && !isExplosing) {
      SetOffAgainst(*target);
    } else if (isAtkWhenOnTriggerEnter) {
      ChangeDirectionOfTarget(*target);
      Hit(*target, damage, isLightSkill);
      if (explosionEffectPrefab.empty()) {
        SkillEffect(other.gameObject());
      } else {
        // The burst stands exactly where the target does, unturned.
        if (SpecialEffectsHelper* fx = SpecialEffectsHelper::Instance.get())
          fx->SummonEffect(explosionEffectPrefab, target->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Remove();
      }
    }
    return;
  }
  ClashWithEnemySkill(other);
}

}  // namespace tempest::game
