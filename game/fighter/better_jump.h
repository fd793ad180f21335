#pragma once
// BetterJump: a fighter falls faster than it rises, so jumps feel snappy.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::engine {
class Rigidbody2D;
}

namespace tempest::game {

class BetterJump : public engine::ComponentOf<BetterJump> {
 public:
  static constexpr const char* kTypeName = "BetterJump";

  /// Added to the body's gravity scale while it falls.
  float fallGravityBonus = 2.5f;

  void Start() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& v) override { v.Field("fallGravityBonus", fallGravityBonus); }

 private:
  engine::Ref<engine::Rigidbody2D> rig2D;
  float originGravityScale = 0.0f;
};

}  // namespace tempest::game
