#pragma once
// DataScript: the per-index unlock scheme kept beside the unlocked-id list: a 1 under a
// character index's key, and the price of each index from the built-in price list.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/field_visitor.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tempest::game {

/// The first DataScript survives scene loads; a later one removes its object. On its first
/// frame it marks indexes 0 to 4 unlocked and reads the prices.
class DataScript : public engine::ComponentOf<DataScript> {
 public:
  static constexpr const char* kTypeName = "DataScript";
  /// Indexes 0 to this − 1 are unlocked on every start.
  static constexpr int kFreeCharacters = 5;

  inline static engine::Ref<DataScript> Instance;

  /// The price of each character index (empty until the first frame, or when the price list
  /// is missing or broken).
  std::vector<std::int32_t> charPriceInfo;
  bool isUnlockAll = false;
  /// Written by the menu's team and single-play buttons.
  bool isTeamBattle = false;

  void Awake() override;
  void Start() override;

  /// The price of character `indexOfChar`; none (logged) for an index the list lacks.
  std::optional<std::int32_t> GetCharPrice(int indexOfChar) const;
  /// isUnlockAll, a 1 under the index's key, or a known price of 0.
  bool HasUnlockChar(int indexOfChar) const;
  /// Writes 1 under the index's key and saves; false (logged) when the save failed.
  bool UnlockChar(int indexOfChar);

  void VisitFields(engine::FieldVisitor& v) override {
    v.Field("isUnlockAll", isUnlockAll);
    v.Field("isTeamBattle", isTeamBattle);
  }
};

}  // namespace tempest::game
