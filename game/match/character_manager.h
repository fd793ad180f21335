#pragma once
// CharacterManager: the fight scene's fighter spawner; for now it answers which way the enemy
// stands and holds the character registry.
#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class CharacterHolder;
class PlayerController;

class CharacterManager : public engine::ComponentOf<CharacterManager> {
 public:
  static constexpr const char* kTypeName = "CharacterManager";

  /// The scene's manager, set on wake.
  inline static engine::Ref<CharacterManager> instance;

  engine::Ref<PlayerController> newPlayerController;
  engine::Ref<PlayerController> newEnemyController;
  engine::Ref<CharacterHolder> characterHolder;

  /// True when the enemy stands at or to the right of the player; false without both.
  bool IsEnemyToTheRight() const;

  void Awake() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
