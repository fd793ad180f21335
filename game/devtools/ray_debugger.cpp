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
  const glm::vec3 at = transform().position();
  engine::DebugDraw::Ray(kLayer, {at.x, at.y}, fighter->AttackDirection() * rayLength, engine::Color::red());
}

void RayDebugger::VisitFields(engine::FieldVisitor& v) { v.Field("rayLength", rayLength); }

}  // namespace tempest::game
