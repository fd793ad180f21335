#pragma once
// EnemySeat: the enemy's side played as a second player would play it, for an input script:
// keys and the stick go into an input of the seat's own, which the enemy's fighter reads each
// frame in place of its AI through the seat's controls, with the bindings the player's fighter
// reads the shared input by; a touch button of the fight stands for its key (the attack button
// for A). The fighter's AI and defend reflex are removed when the seat takes it over, so they
// never start.
#include <string>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/replay/script_player.h"
#include "game/fighter/fighter_controls.h"

namespace tempest::engine {
struct InputScript;
}

namespace tempest::game {

class PlayerController;

class EnemySeat : public engine::FrameSystem {
 public:
  /// The controls the seat hands the enemy's fighter: its own input, started with the fight's
  /// touch controls.
  class Controls : public engine::ComponentOf<Controls, FighterControls> {
   public:
    static constexpr const char* kTypeName = "EnemySeatControls";
    explicit Controls(const engine::InputState* input = nullptr) : input_(input) {}
    bool ControlAllowed() const override;
    const engine::InputState* OwnInput() const override { return input_; }

   private:
    const engine::InputState* input_;
  };

  /// `shared` stays the input static reads see (a new input state would make itself that).
  explicit EnemySeat(engine::InputState& shared);

  /// False, with `error` naming the step, when the script points at the screen: the enemy's
  /// side has none of its own, so it plays by keys, controls and the stick.
  static bool CheckScript(const engine::InputScript& script, std::string& error);

  /// Where the enemy's script queues its keys.
  engine::ScriptedInput& input() { return input_; }
  /// What the enemy's script's controls and stick stand for.
  engine::ScriptSeat Seat();

  /// Step 1: reads this frame's keys into the seat's input, and takes over the enemy's fighter
  /// once one stands in the fight.
  void ReadInput() override;

 private:
  void TakeOver(PlayerController& enemy);
  static engine::Key ControlKey(const engine::GameObject& control, std::string& problem);

  engine::ScriptedInput input_;
  engine::InputState state_;
  std::vector<engine::InputEvent> events_;
  engine::Ref<PlayerController> enemy_;
};

}  // namespace tempest::game
