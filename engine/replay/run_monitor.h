#pragma once
// RunMonitor: the frame system that watches a run at the end of every tick (step 8, before
// destroyed objects go): it writes the trace line and notes the world hash after the ticks
// asked for. Add it before the first tick; its tick 1 is the first frame it sees.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"

namespace tempest::engine {

class TraceWriter;
class World;

class RunMonitor : public FrameSystem {
 public:
  explicit RunMonitor(World& world) : world_(world) {}

  /// Writes `trace` (not owned; null for none) after every tick.
  void SetTrace(TraceWriter* trace) { trace_ = trace; }
  /// Notes the world hash after each of these ticks.
  void HashAfter(std::vector<std::uint32_t> ticks);

  void EndFrame() override;

  /// Ticks seen so far.
  std::uint32_t ticks() const { return ticks_; }
  /// (tick, hash) for every asked-for tick reached so far, in tick order.
  const std::vector<std::pair<std::uint32_t, std::uint64_t>>& hashes() const { return hashes_; }

 private:
  World& world_;
  TraceWriter* trace_ = nullptr;
  std::vector<std::uint32_t> hashTicks_;  // sorted
  std::size_t nextHash_ = 0;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> hashes_;
  std::uint32_t ticks_ = 0;
};

}  // namespace tempest::engine
