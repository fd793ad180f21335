/*
 * Offers the loading of build positions 0 and 1 as named operations for content to call; without a
 * world either one does nothing.
 */
#include "game/devtools/test_load.h"

#include "engine/core/world.h"

namespace tempest::game {

void TestLoad::LoadScene0() {
  if (engine::World* w = world()) w->scenes().LoadScene(0);
}

void TestLoad::LoadScene1() {
  if (engine::World* w = world()) w->scenes().LoadScene(1);
}

void TestLoad::VisitFields(engine::FieldVisitor& v) {
  v.Operation<&TestLoad::LoadScene0>("LoadScene0", this);
  v.Operation<&TestLoad::LoadScene1>("LoadScene1", this);
}

}  // namespace tempest::game
