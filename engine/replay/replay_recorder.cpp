#include "engine/replay/replay_recorder.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/replay/world_hash.h"

namespace tempest::engine {

ReplayRecorder::ReplayRecorder(World& world, const InputState& input, Replay replay, std::uint32_t maxTicks)
    : world_(world), input_(input), replay_(std::move(replay)), maxTicks_(maxTicks) {
  replay_.ticks = 0;
  // A minute of play is rarely more than a few hundred events: no growth in steady play.
  replay_.events.reserve(4096);
}

void ReplayRecorder::ReadInput() {
  if (stopped_) return;
  if (replay_.ticks == maxTicks_) {
    // The world the last kept tick left is gone by now (this frame has begun): the replay's
    // end hash stays unknown, so a playback of it plays without a verdict on its end.
    stopped_ = true;
    Log("Replay: " + std::to_string(maxTicks_) + " ticks recorded, as many as a replay holds; the rest of this run "
        "is not kept");
    return;
  }
  for (const InputEvent& e : input_.frameEvents()) replay_.events.push_back({replay_.ticks, e});
  ++replay_.ticks;
}

void ReplayRecorder::Stop() {
  if (stopped_) return;
  stopped_ = true;
  replay_.endHash = WorldHash(world_);
}

const Replay& ReplayRecorder::Finish() {
  Stop();
  return replay_;
}

void QueueReplay(const Replay& replay, ScriptedInput& input) {
  const std::uint64_t start = input.polls();
  for (const ReplayEvent& e : replay.events) input.QueueAt(start + e.tick, e.event);
}

}  // namespace tempest::engine
