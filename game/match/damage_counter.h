#pragma once
// DamageCounter: the HUD counter of the damage a fighter's skills deal; for now it counts
// how many times a measurement was started.
#include "engine/content/field_visitor.h"

namespace tempest::game {

class DamageCounter : public engine::ComponentOf<DamageCounter> {
 public:
  static constexpr const char* kTypeName = "DamageCounter";

  /// Starts counting the damage of a skill that has just begun.
  void Counting();
  int countingStarts() const { return countingStarts_; }

 private:
  int countingStarts_ = 0;
};

}  // namespace tempest::game
