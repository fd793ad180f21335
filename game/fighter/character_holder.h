#pragma once
// CharacterHolder: the registry through which every part finds the two sides' fighters. Slots
// fill in spawn order and are never emptied; Reset rewinds the player side so a fighter swapped
// in takes slot 0 again.
#include <cstdint>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/ref.h"

namespace tempest::game {

class PlayerController;

class CharacterHolder : public engine::ComponentOf<CharacterHolder> {
 public:
  static constexpr const char* kTypeName = "CharacterHolder";

  /// The player's side; slot 0 is the fighter the touch controls drive. Its length is set in
  /// the scene.
  std::vector<engine::Ref<PlayerController>> players;
  /// The computer's side; slot 0 is the enemy fighter.
  std::vector<engine::Ref<PlayerController>> enemies;
  /// Next free slot of each side.
  std::int32_t currentIndexPlayer = 0;
  std::int32_t currentIndexEnemy = 0;

  /// The fighter in `slot` of `side`, or null for an empty or missing slot.
  static PlayerController* At(const std::vector<engine::Ref<PlayerController>>& side, std::size_t slot);

  /// Rewinds the player side to slot 0; the enemy side and the slots' contents stay.
  void Reset() { currentIndexPlayer = 0; }
  /// Stores the fighter in the next free slot of its side.
  void AddPlayer(PlayerController* newPlayer);
  void AddEnemy(PlayerController* newEnemy);
  /// Turns on the AI (and defend AI) of every enemy fighter in order, skipping empty slots.
  void ActiveEnemyAI();
  /// Horizontal distance between the player's and the enemy's first fighters (0 without both).
  float DistanceBetweenCharacters() const;
  /// The smallest (largest) x of the filled slots of both sides, counted from 0: never above
  /// (below) 0.
  float GetMinCharPosX() const;
  float GetMaxCharPosX() const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  static void Add(std::vector<engine::Ref<PlayerController>>& side, std::int32_t& index, PlayerController* fighter,
                  const char* sideName);
  template <class Keep>
  float Extreme(Keep keep) const;
};

}  // namespace tempest::game
