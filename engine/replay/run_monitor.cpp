/*
 * Counts ticks as frames end and, with one cursor over a sorted list, passes each to the trace and
 * hashes the world at the chosen ones.
 */
#include "engine/replay/run_monitor.h"

#include <algorithm>

#include "engine/replay/trace_writer.h"
#include "engine/replay/world_hash.h"

namespace tempest::engine {

void RunMonitor::HashAfter(std::vector<std::uint32_t> ticks) {
  std::sort(ticks.begin(), ticks.end());
  ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
  hashTicks_ = std::move(ticks);
  // Skips ticks already past: EndFrame tests one entry for equality and would stick there.
  nextHash_ = 0;
  while (nextHash_ < hashTicks_.size() && hashTicks_[nextHash_] <= ticks_) ++nextHash_;
  hashes_.reserve(hashTicks_.size());
}

void RunMonitor::EndFrame() {
  ++ticks_;
  if (trace_) trace_->AfterTick(world_, ticks_);
  if (nextHash_ < hashTicks_.size() && hashTicks_[nextHash_] == ticks_) {
    hashes_.emplace_back(ticks_, WorldHash(world_));
    ++nextHash_;
  }
}

}  // namespace tempest::engine
