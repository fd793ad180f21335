/*
 * Base layer shared by fighters: Awake caches the animator and rigid body, VisitFields exposes the
 * four value references after the parent's fields, and GetDamage and Die do nothing unless a
 * subclass overrides them.
 */
#include "game/fighter/abstract_character_controler.h"

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::game {

void AbstractCharacterControler::GetDamage(float) {}

void AbstractCharacterControler::Die() {}

void AbstractCharacterControler::Awake() {
  animator = GetComponent<engine::Animator>();
  rig2d = GetComponent<engine::Rigidbody2D>();
}

void AbstractCharacterControler::VisitFields(engine::FieldVisitor& v) {
  MyGameObject::VisitFields(v);
  v.Field("health", health);
  v.Field("max_health", max_health);
  v.Field("stamina", stamina);
  v.Field("max_stamina", max_stamina);
}

}  // namespace tempest::game
