#pragma once
// FighterAI: what a fighter asks of the computer brain on its own object, when it has one. The
// brain stands above the fighter and drives it through its public operations; it hears of hits,
// recoveries, combos and skills through the fighter's events.
#include "engine/core/component.h"

namespace tempest::game {

class FighterAI : public engine::Component {
 public:
  /// Hands the fighter to the computer: the brain and its defence reflex switch on.
  virtual void Activate() = 0;
  /// Arms or disarms the brain's defence reflex as the fighter takes its side.
  virtual void SetDefendReflex(bool on) = 0;
  /// The opponent's special skill has begun its close-up: defend against it by chance.
  virtual void DefendSpecialSkill() = 0;
  /// Whether the brain sees its fighter at a stage edge.
  virtual bool HasTouchEdgeScreen() const = 0;
};

}  // namespace tempest::game
