#pragma once
// FightArena: what a fighter, and whatever stands on a fighter, needs of the fight it is in: the
// mode and state of the match, the stage's bounds on x, the roster of both sides and the match's
// pause and resume. The match controller is the arena of a fight scene; the spawner hands it to
// each fighter it makes, and a fighter without one fights as in no match (no bounds, solo).
#include <optional>

#include "engine/core/component.h"
#include "game/data/game_mode.h"
#include "game/data/game_state.h"
#include "game/support/callback.h"

namespace tempest::game {

class CharacterHolder;

class FightArena : public engine::Component {
 public:
  /// The stage's right and left limits on x.
  float maxPointX = 0.0f;
  float minPointX = 0.0f;
  /// Raised when the match becomes Paused / Playing.
  Callback onPause;
  Callback onResume;

  /// The configured game mode.
  virtual GameMode gameMode() const = 0;
  /// The current match state.
  virtual GameState state() const = 0;
  /// Both sides' fighters, or null when the fight keeps no roster.
  virtual CharacterHolder* fighters() const = 0;
  /// Whether the enemy stands at or to the right of the player (false without both); no answer
  /// when the fight has no spawner to ask.
  virtual std::optional<bool> IsEnemyToTheRight() const = 0;

  /// Offers the player the floating defend button against the enemy's special skill (the touch
  /// controls make way for it); a fight without a HUD offers nothing.
  virtual void ShowFloatingDefendButton() {}

  /// `x` kept within the stage's bounds.
  float ClampX(float x) const { return x < minPointX ? minPointX : (x > maxPointX ? maxPointX : x); }
};

}  // namespace tempest::game
