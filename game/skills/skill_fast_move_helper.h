#pragma once
// SkillFastMoveHelper: while its object rushes ahead, every fighter of the other side on its ray
// flashes with a hit spark and a hit sound each frame; the rush's damage comes from its other
// events. The fighter whose side it takes is the one on its object or above it.
#include <cstdint>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/skills/ray_targets.h"

namespace tempest::game {

class PlayerController;

class SkillFastMoveHelper : public engine::ComponentOf<SkillFastMoveHelper> {
 public:
  static constexpr const char* kTypeName = "SkillFastMoveHelper";

  /// The rush is on; switched by the animation.
  bool isMoving = false;
  /// Units per second of game time, along the object's own x axis.
  float moveSpeed = 0.0f;
  float rayLength = 0.0f;
  float damage = 0.0f;
  /// Where the ray starts; the object itself when unset.
  engine::Ref<engine::GameObject> rayOrigionl;

  /// 1 when the object is turned by exactly 0 degrees about y, else -1.
  int GetIntDirection() const;

  // Animation events that switch the rush.
  void StartFastMove() { isMoving = true; }
  void StopFastMove() { isMoving = false; }

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<PlayerController> playerControler;
  RayTargets targets_;
};

}  // namespace tempest::game
