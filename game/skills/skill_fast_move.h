#pragma once
// SkillFastMove: moves its object ahead along its own x axis while the attack lasts, then plays
// the finishing state and puts the object back where the move started.
#include <string>

#include "engine/content/field_visitor.h"

namespace tempest::game {

class SkillFastMove : public engine::ComponentOf<SkillFastMove> {
 public:
  static constexpr const char* kTypeName = "SkillFastMove";

  /// Units per second of game time, along the object's own x axis.
  float moveSpeed = 0.0f;
  bool isMoving = false;
  float explosionX = 0.0f;
  std::int32_t typeExplosion = 0;
  /// The state played when the attack finishes.
  std::string finishStateName;

  // Animation events.
  /// Remembers where the move starts and starts it.
  void StartMove();
  /// Stops, plays finishStateName and returns to the start.
  void FinishFastMoveAtk();

  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  float xPos = 0.0f;
  float yPos = 0.0f;
};

}  // namespace tempest::game
