/*
 * Puts its object back at x 0 and refills the fighter's health value, on the R key in debug
 * builds.
 */
#include "game/devtools/reset_enemy.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/fighter/player_controller.h"
#include "game/support/debug_tools.h"

namespace tempest::game {

void ResetEnemy::Update() {
  if constexpr (kDebugTools) {
    if (engine::Input::GetKeyDown(engine::Key::R)) ResetFighter();
  }
}

// The move needs no fighter on the object; the health is written only when both the fighter and
// its health value exist.
void ResetEnemy::ResetFighter() {
  glm::vec3 at = transform().position();
  at.x = 0.0f;
  transform().SetPosition(at);
  if (PlayerController* fighter = GetComponent<PlayerController>())
    if (FloatValue* health = fighter->health.get()) health->value = kResetHealth;
}

}  // namespace tempest::game
