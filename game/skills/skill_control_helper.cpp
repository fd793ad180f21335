/*
 * Relays a caster's events and clip calls to one remembered skill object. Awake subscribes to the
 * fighter on the same object; after that the taps, the throw and the knock-down look the object up
 * through skillObject_ and do nothing if it is gone. A new summon overwrites the reference without
 * removing the earlier object.
 */
#include "game/skills/skill_control_helper.h"

#include "engine/core/world.h"
#include "game/fighter/player_controller.h"
#include "game/skills/skill_object_mareth.h"
#include "game/support/listen.h"

namespace tempest::game {

void SkillControlHelper::Awake() {
  if (PlayerController* caster = GetComponent<PlayerController>()) {
    Listen(caster->onKnockedDown, *this, &SkillControlHelper::CancelSkillWhenShock);
    Listen(caster->onCastTapped, *this, &SkillControlHelper::PassCasterTap);
  }
}

void SkillControlHelper::PassCasterTap() {
  if (SkillObjectMareth* held = skillObject_.get()) held->OnCasterTap();
}

void SkillControlHelper::SetSkillObjToControl(SkillObjectMareth* skillObject) { skillObject_ = skillObject; }

SkillObjectMareth* SkillControlHelper::controlled() const { return skillObject_.get(); }

void SkillControlHelper::ChangeSkillObjectToMove() {
  if (SkillObjectMareth* held = skillObject_.get()) held->ChangeToMove();
}

void SkillControlHelper::CancelSkillWhenShock() {
  SkillObjectMareth* held = skillObject_.get();
  // An object already moving is left to fly on after its caster falls.
  if (held && !held->IsMoving()) held->Remove();
}

void SkillControlHelper::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&SkillControlHelper::ChangeSkillObjectToMove>("ChangeSkillObjectToMove", this);
}

}  // namespace tempest::game
