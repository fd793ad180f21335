#include "game/skills/skill_control_helper.h"

#include "engine/core/world.h"
#include "game/fighter/player_controller.h"
#include "game/support/listen.h"

namespace tempest::game {

void SkillControlHelper::Awake() {
  if (PlayerController* caster = GetComponent<PlayerController>())
    Listen(caster->onKnockedDown, *this, &SkillControlHelper::CancelSkillWhenShock);
}

void SkillControlHelper::CancelSkillWhenShock() {
  engine::GameObject* held = skillObject_.get();
  if (held && world()) world()->Destroy(held);
  skillObject_ = nullptr;
}

}  // namespace tempest::game
