#pragma once
// TestControls: the controls of fighter tests: a start switch, on unless a test turns it off,
// behind which the player's fighter reads the stick and the keyboard.
#include "game/fighter/fighter_controls.h"

namespace tempest::game::testing {

class TestControls : public engine::ComponentOf<TestControls, FighterControls> {
 public:
  static constexpr const char* kTypeName = "TestControls";

  bool started = true;

  bool ControlAllowed() const override { return started; }
};

}  // namespace tempest::game::testing
