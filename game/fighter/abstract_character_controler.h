#pragma once
// AbstractCharacterControler: what every fighter has: shared health and stamina values, its
// animator and its rigid body.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"
#include "game/data/shared_values.h"
#include "game/fighter/my_game_object.h"

namespace tempest::engine {
class Animator;
class Rigidbody2D;
}  // namespace tempest::engine

namespace tempest::game {

class AbstractCharacterControler : public engine::ComponentOf<AbstractCharacterControler, MyGameObject> {
 public:
  static constexpr const char* kTypeName = "AbstractCharacterControler";

  engine::AssetRef<FloatValue> health;
  engine::AssetRef<FloatValue> max_health;
  engine::AssetRef<FloatValue> stamina;
  engine::AssetRef<FloatValue> max_stamina;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody2D> rig2d;

  virtual void GetDamage(float damage);
  virtual void Die();

  /// Takes the animator and the rigid body of the same object (on wake, so a fighter made in
  /// the middle of a frame already has them).
  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
