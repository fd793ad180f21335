#include "game/skills/skill_helper.h"

#include "engine/core/world.h"
#include "game/fighter/player_controller.h"
#include "game/support/listen.h"

namespace tempest::game {

void SkillHelper::Awake() {
  if (PlayerController* caster = GetComponent<PlayerController>()) {
    Listen(caster->onKnockedDown, *this, &SkillHelper::OutFocus);
    Listen(caster->onDustRaised, *this, &SkillHelper::SumonDustEffect);
  }
}

void SkillHelper::SumonDustEffect() {
  engine::GameObject* at = dustTransform.get();
  if (!at || dustEffect.empty() || !world()) return;
  engine::InstantiateTemplate(*world(), dustEffect, at->transform().position(), at->transform().rotation());
}

void SkillHelper::OutFocus() {
  if (!isFocusing) return;
  isFocusing = false;
  if (world()) world()->time().timeScale = 1.0f;
}

void SkillHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("dustEffect", dustEffect);
  v.Field("dustTransform", dustTransform);
  v.Operation<&SkillHelper::SumonDustEffect>("SumonDustEffect", this);
  v.Operation<&SkillHelper::OutFocus>("OutFocus", this);
}

}  // namespace tempest::game
