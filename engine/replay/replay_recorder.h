#pragma once
// ReplayRecorder: the frame system that keeps every input event the InputSystem read, tick by
// tick, for a Replay. Add it to the world after the InputSystem (systems run in the order
// added) and before the first tick, so its tick 0 is the frame whose input a ScriptedInput
// would feed as poll 0. A recording ends when asked (the fight's game over) or at its length
// limit, an hour of play, whichever comes first: memory stays bounded however long the run.
#include <cstdint>

#include "engine/core/frame_system.h"
#include "engine/replay/replay.h"

namespace tempest::engine {

class InputState;
class World;

class ReplayRecorder : public FrameSystem {
 public:
  /// Records from `input` (the InputSystem's state) in `world`; `replay` carries the seed and
  /// set-up. `maxTicks` is the longest it records.
  ReplayRecorder(World& world, const InputState& input, Replay replay, std::uint32_t maxTicks = kMaxReplayTicks);

  /// Step 1, after the InputSystem: copies this frame's events (or stops at the limit).
  void ReadInput() override;

  /// Ends the recording after the ticks run so far, on the world as it stands now; later
  /// ticks are not kept. Once only: later calls change nothing.
  void Stop();
  /// The finished replay, ticks and end hash filled in (stopped here when still recording; a
  /// recording cut at its limit has no end hash).
  const Replay& Finish();

 private:
  World& world_;
  const InputState& input_;
  Replay replay_;
  std::uint32_t maxTicks_;
  bool stopped_ = false;
};

class ScriptedInput;

/// Queues every event of `replay` on `input`, each at its tick counted from `input`'s next poll.
void QueueReplay(const Replay& replay, ScriptedInput& input);

}  // namespace tempest::engine
