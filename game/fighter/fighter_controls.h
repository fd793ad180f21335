#pragma once
// FighterControls: what the player's fighter asks of the controls that drive it: whether they
// have started (the ready sequence is over), and where its stick and keys come from. The touch
// controls hand themselves to the fighter they bind; a fighter no controls drive reads no stick
// and no keys.
#include "engine/core/component.h"

namespace tempest::engine {
class InputState;
}

namespace tempest::game {

class FighterControls : public engine::Component {
 public:
  /// True once the controls may drive the fighter.
  virtual bool ControlAllowed() const = 0;
  /// The input the fighter reads its stick and keys from: null for the shared one and the HUD's
  /// stick (the player at the device); a second player's seat has its own.
  virtual const engine::InputState* OwnInput() const { return nullptr; }
};

}  // namespace tempest::game
