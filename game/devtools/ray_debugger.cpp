#include "game/devtools/ray_debugger.h"

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/ui/debug_draw.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void RayDebugger::Start() { playerController = GetComponent<PlayerController>(); }

void RayDebugger::Update() {
  const PlayerController* fighter = playerController.get();
  if (!fighter) return;
  // From where the blows' rays start (the body's middle), not the feet the object stands on:
  // a ray from the feet would run into the ground and show nothing of the attack.
  engine::DebugDraw::Ray(kLayer, fighter->RayOrigin(), fighter->AttackDirection() * rayLength, engine::Color::red());
}

void RayDebugger::VisitFields(engine::FieldVisitor& v) { v.Field("rayLength", rayLength); }

}  // namespace tempest::game
