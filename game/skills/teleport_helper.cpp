/*
 * Moves its object to authored points, or back to the x and y that Start recorded. Both the single
 * point and the indexed list pass through the MoveTo that takes an object, which logs a missing
 * point. That one and TeleportBack end in the MoveTo that takes a position, so the stage clamp
 * sits in one place. Start must run before TeleportBack, which uses whatever orX and orY hold.
 */
#include "game/skills/teleport_helper.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/fighter/fight_arena.h"
#include "game/fighter/player_controller.h"

namespace tempest::game {

void TeleportHelper::Start() {
  const glm::vec3 p = transform().position();
  orX = p.x;
  orY = p.y;
}

void TeleportHelper::MoveTo(const engine::GameObject* point, const std::string& operation) {
  if (!point) return engine::Log(gameObject().name() + ": " + operation + " names no point; nothing moves");
  // The points may be children of the object itself: the goal is read before the move.
  MoveTo(point->transform().position());
}

// Only x is held to the stage; y and z come from the goal, so a jump also takes on the point's
// depth.
void TeleportHelper::MoveTo(glm::vec3 goal) {
  // A fighter in a match blinks within the stage, however near its edge it stands.
  if (const PlayerController* fighter = GetComponent<PlayerController>())
    if (const FightArena* arena = fighter->arena.get()) goal.x = arena->ClampX(goal.x);
  transform().SetPosition(goal);
}

void TeleportHelper::Teleport() { MoveTo(teleportPoint.get(), "Teleport"); }

void TeleportHelper::Teleports(std::int32_t i) {
  // The sign is tested before the cast, because -1 as a size_t would become a huge number. With 3
  // points, 0 to 2 pass, while -1 and 3 are logged.
  if (i >= 0 && static_cast<std::size_t>(i) < points.size())
    MoveTo(points[static_cast<std::size_t>(i)].get(), "Teleports");
  else
    engine::Log(gameObject().name() + ": Teleports(" + std::to_string(i) + ") is outside its " +
                std::to_string(points.size()) + " points; nothing moves");
}

void TeleportHelper::TeleportBack() { MoveTo({orX, orY, 0.0f}); }

void TeleportHelper::VisitFields(engine::FieldVisitor& v) {
  v.Field("teleportPoint", teleportPoint);
  v.Field("points", points);
  v.Field("orX", orX);
  v.Field("orY", orY);
  v.Operation<&TeleportHelper::Teleport>("Teleport", this);
  v.Operation<&TeleportHelper::Teleports>("Teleports", this);
  v.Operation<&TeleportHelper::TeleportBack>("TeleportBack", this);
}

}  // namespace tempest::game
