/*
 * Waits out a span of game time after each enabling, then hands the object to RemoveEffect, which
 * hides a pooled copy and destroys any other object.
 */
#include "game/effects/auto_destroy_object.h"

#include "game/effects/effect_pool.h"

namespace tempest::game {

void AutoDestroyObject::OnEnable() { StartRoutine(RemoveAfter(timeAlive)); }

engine::Routine AutoDestroyObject::RemoveAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  RemoveEffect(gameObject());
}

void AutoDestroyObject::VisitFields(engine::FieldVisitor& v) { v.Field("timeAlive", timeAlive); }

}  // namespace tempest::game
