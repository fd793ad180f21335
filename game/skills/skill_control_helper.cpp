#include "game/skills/skill_control_helper.h"

#include "engine/core/world.h"

namespace tempest::game {

void SkillControlHelper::CancelSkillWhenShock() {
  engine::GameObject* held = skillObject_.get();
  if (held && world()) world()->Destroy(held);
  skillObject_ = nullptr;
}

}  // namespace tempest::game
