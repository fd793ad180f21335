/*
 * Ends a small shot at its first enemy fighter: it stops, shows its burst, turns and hits the
 * target, and removes itself last.
 */
#include "game/skills/mini_blast.h"

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void MiniBlast::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerController* target = EnemyOf(other);
  if (!target) return;
  AttackSound();
  Stop();
  MiniBlastEffect(other.gameObject());
  ClashBang();
  FaceAgainstFlight(*target);
  Hit(*target, damage, true);
  Remove();
}

}  // namespace tempest::game
