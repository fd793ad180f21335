#pragma once
// TeleportScript: the teleport energy action's move: the teleport clip calls it to jump the
// fighter a fixed distance ahead, within the stage, for its stamina cost.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class TeleportScript : public engine::ComponentOf<TeleportScript> {
 public:
  static constexpr const char* kTypeName = "TeleportScript";

  /// Teleport distance.
  float maxRange = 0.0f;
  float deltaX = 0.0f;

  /// Places the fighter maxRange ahead (held to the stage bounds), takes its teleport cost and
  /// marks it teleporting.
  void TeleportToEnemy();

  void Start() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<PlayerController> playerController;
};

}  // namespace tempest::game
