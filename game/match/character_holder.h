#pragma once
// CharacterHolder: the registry through which every part finds the two sides' fighters.
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class CharacterHolder : public engine::ComponentOf<CharacterHolder> {
 public:
  static constexpr const char* kTypeName = "CharacterHolder";

  /// The player's side; slot 0 is the fighter the touch controls drive.
  std::vector<engine::Ref<PlayerController>> players;
  /// The computer's side; slot 0 is the enemy fighter.
  std::vector<engine::Ref<PlayerController>> enemies;

  /// The fighter in `slot` of `side`, or null for an empty or missing slot.
  static PlayerController* At(const std::vector<engine::Ref<PlayerController>>& side, std::size_t slot);
  /// Turns on the AI of every enemy fighter.
  void ActiveEnemyAI();
  /// Horizontal distance between the player's and the enemy's first fighters (0 without both).
  float DistanceBetweenCharacters() const;

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace tempest::game
