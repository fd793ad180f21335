#pragma once
// RayDebugger: a red ray from where the fighter's blows start along its attack direction,
// drawn each frame as the developer overlay's "Attack ray" world layer (ticked under F1).
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class RayDebugger : public engine::ComponentOf<RayDebugger> {
 public:
  static constexpr const char* kTypeName = "RayDebugger";
  /// The overlay layer the ray is drawn on.
  static constexpr const char* kLayer = "Attack ray";

  float rayLength = 1.5f;
  /// The fighter on the same object, taken on the first frame.
  engine::Ref<PlayerController> playerController;

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
