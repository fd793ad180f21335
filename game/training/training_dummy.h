#pragma once
// TrainingDummy: the lab's dummy, driven through an input of its own that its fighter reads
// with the player's key bindings: a behaviour (stand, guard when attacked, guard always, jump,
// guard at random) presses its keys, or a recording plays back. A recording keeps up to 10 s
// of the inputs the player gave the dummy while taking it over, as replay events (tick and
// input event), and plays them back looped from the tick they were recorded on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/replay/replay.h"
#include "game/fighter/fighter_controls.h"

namespace tempest::game {

class PlayerController;

enum class DummyBehaviour : std::uint8_t { Stand, GuardOnAttack, DefendAll, Jump, RandomDefend, Record, Playback };
inline constexpr std::size_t kDummyBehaviourCount = 7;

class TrainingDummy : public engine::FrameSystem {
 public:
  /// The longest recording: 10 s of ticks.
  static constexpr std::uint32_t kMaxRecordTicks = 600;
  /// Ticks between the jumps of the jumping dummy.
  static constexpr std::uint32_t kJumpInterval = 45;

  /// The controls the dummy's fighter reads: the dummy's own input, always allowed.
  class Controls : public engine::ComponentOf<Controls, FighterControls> {
   public:
    static constexpr const char* kTypeName = "TrainingDummyControls";
    explicit Controls(const engine::InputState* input = nullptr) : input_(input) {}
    bool ControlAllowed() const override { return input_ != nullptr; }
    const engine::InputState* OwnInput() const override { return input_; }

   private:
    const engine::InputState* input_;
  };

  /// `shared` stays the input that static reads see (a new input state makes itself current).
  explicit TrainingDummy(engine::InputState& shared);

  /// Drives `dummy` from now on; `opponent` is the fighter whose attacks it answers.
  void Seat(PlayerController& dummy, PlayerController& opponent);
  /// Hands the fighter back to the controls it had; the dummy drives nobody.
  void Unseat();
  PlayerController* dummy() const { return dummy_.get(); }

  DummyBehaviour behaviour() const { return behaviour_; }
  /// Chooses the behaviour; Record starts an empty recording, Playback plays the recording
  /// from its start (Stand when there is none). Every key is released first.
  void SetBehaviour(DummyBehaviour behaviour);
  /// While recording: an input the player gave the dummy, applied on the next input step and
  /// kept with that step's tick. Ignored otherwise.
  void Feed(const engine::InputEvent& event);

  /// The recorded inputs (`ticks` is the recording's length).
  const engine::Replay& recording() const { return recording_; }
  /// Replaces the recording (one made before, or read from a replay file), cut to 10 s.
  void LoadRecording(const engine::Replay& recording);
  /// Ticks into the recording or the playback's loop.
  std::uint32_t tick() const { return tick_; }

  /// Step 1: this tick's keys into the dummy's input.
  void ReadInput() override;

 private:
  void Press(engine::Key key, bool down);
  void ReleaseAll();
  void Guard(bool on);
  bool OpponentAttacking() const;
  void Behave();

  engine::InputState state_;
  engine::Ref<PlayerController> dummy_, opponent_;
  engine::Ref<FighterControls> formerControls_;
  engine::Ref<Controls> controls_;
  DummyBehaviour behaviour_ = DummyBehaviour::Stand;
  engine::Replay recording_;
  std::vector<engine::InputEvent> fed_;
  std::uint32_t tick_ = 0;
  std::size_t next_ = 0;  // the playback's next event
  bool guarding_ = false;
  bool wasAttacked_ = false;
  static constexpr std::uint64_t kCoinSeed = 7;
  engine::Random coin_{kCoinSeed};
};

}  // namespace tempest::game
