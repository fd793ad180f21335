#pragma once
// ReplayRecorder: the frame system that keeps every input event the InputSystem read, tick by
// tick, for a Replay. Add it to the world after the InputSystem (systems run in the order
// added) and before the first tick, so its tick 0 is the frame whose input a ScriptedInput
// would feed as poll 0.
#include <cstdint>

#include "engine/core/frame_system.h"
#include "engine/replay/replay.h"

namespace tempest::engine {

class InputState;

class ReplayRecorder : public FrameSystem {
 public:
  /// Records from `input` (the InputSystem's state); `replay` carries the seed and set-up.
  ReplayRecorder(const InputState& input, Replay replay);

  /// Step 1, after the InputSystem: copies this frame's events.
  void ReadInput() override;

  /// Ticks recorded so far.
  std::uint32_t ticks() const { return ticks_; }
  /// The replay so far (ticks and end hash are filled in by Finish).
  const Replay& replay() const { return replay_; }
  /// The finished replay: ticks run and the world hash they ended on.
  Replay Finish(std::uint64_t endHash) const;

 private:
  const InputState& input_;
  Replay replay_;
  std::uint32_t ticks_ = 0;
};

class ScriptedInput;

/// Queues every event of `replay` on `input`, each at its tick counted from `input`'s next poll.
void QueueReplay(const Replay& replay, ScriptedInput& input);

}  // namespace tempest::engine
