#pragma once
// TeleportHelper: jumps its object to authored points and back to where it stood on its first
// frame; a teleport strike's clip calls it to blink behind the opponent and home again.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class TeleportHelper : public engine::ComponentOf<TeleportHelper> {
 public:
  static constexpr const char* kTypeName = "TeleportHelper";

  engine::Ref<engine::GameObject> teleportPoint;
  std::vector<engine::Ref<engine::GameObject>> points;
  /// The object's x and y on its first frame.
  float orX = 0.0f;
  float orY = 0.0f;

  // Animation events.
  /// To teleportPoint's position.
  void Teleport();
  /// To points[i]'s position; an index outside the list moves nothing (logged).
  void Teleports(std::int32_t i);
  /// Back to (orX, orY, 0). A fighter in a match stays within the stage's bounds on each move.
  void TeleportBack();

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  void MoveTo(const engine::GameObject* point, const std::string& operation);
  void MoveTo(glm::vec3 goal);
};

}  // namespace tempest::game
