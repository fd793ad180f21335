/*
 * Start records the body's gravity scale once, and Update sets either that base or base plus bonus
 * by vertical velocity, so the bonus cannot pile up.
 */
#include "game/fighter/better_jump.h"

#include "engine/physics/rigidbody_2d.h"

namespace tempest::game {

void BetterJump::Start() {
  rig2D = GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* rb = rig2D.get()) originGravityScale = rb->gravityScale();
}

void BetterJump::Update() {
  engine::Rigidbody2D* rb = rig2D.get();
  if (!rb) return;
  rb->SetGravityScale(rb->velocity().y < 0.0f ? originGravityScale + fallGravityBonus : originGravityScale);
}

}  // namespace tempest::game
