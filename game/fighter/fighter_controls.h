#pragma once
// FighterControls: what the player's fighter asks of the controls that drive it: whether they
// have started (the ready sequence is over). The touch controls hand themselves to the fighter
// they bind; a fighter no controls drive reads no stick and no keys.
#include "engine/core/component.h"

namespace tempest::game {

class FighterControls : public engine::Component {
 public:
  /// True once the controls may drive the fighter.
  virtual bool ControlAllowed() const = 0;
};

}  // namespace tempest::game
