#pragma once
// GameUIController: the fight HUD; for now the two sides' health bars.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class HealthBar;

class GameUIController : public engine::ComponentOf<GameUIController> {
 public:
  static constexpr const char* kTypeName = "GameUIController";

  engine::Ref<HealthBar> playerHealthBar;
  engine::Ref<HealthBar> enemyHealthBar;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
