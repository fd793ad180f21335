#include "engine/replay/replay_recorder.h"

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace tempest::engine {

ReplayRecorder::ReplayRecorder(const InputState& input, Replay replay)
    : input_(input), replay_(std::move(replay)) {
  // A minute of play is rarely more than a few hundred events: no growth in steady play.
  replay_.events.reserve(4096);
}

void ReplayRecorder::ReadInput() {
  for (const InputEvent& e : input_.frameEvents()) replay_.events.push_back({ticks_, e});
  ++ticks_;
}

Replay ReplayRecorder::Finish(std::uint64_t endHash) const {
  Replay done = replay_;
  done.ticks = ticks_;
  done.endHash = endHash;
  return done;
}

void QueueReplay(const Replay& replay, ScriptedInput& input) {
  const std::uint64_t start = input.polls();
  for (const ReplayEvent& e : replay.events) input.QueueAt(start + e.tick, e.event);
}

}  // namespace tempest::engine
