#pragma once
// TraceWriter: writes one JSON line every N ticks of a run: the tick, the time scale and
// whatever the game registers (its fighters, skills, match state) through TraceRegistry. Lines
// are built without allocating and written through a buffered file, so tracing every tick
// costs little next to the tick itself.
//
//   {"tick":120,"timeScale":1,...game fields...}
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/replay/json_line.h"

namespace tempest::engine {

class World;

/// Where the game adds its fields to every trace line, in the order registered. Registering
/// a name again replaces the earlier entry.
class TraceRegistry {
 public:
  using Fields = std::function<void(World&, JsonLine&)>;
  static void Add(std::string name, Fields fields);
  /// Drops every registered entry (tests).
  static void Clear();
  /// Writes every registered entry's fields into `line`.
  static void Write(World& world, JsonLine& line);
};

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  /// Starts a trace file (replacing one there); false with the reason in `error`.
  bool Open(const std::string& path, int every, std::string& error);
  /// After a tick: writes a line when `ticksRun` is a multiple of the interval.
  void AfterTick(World& world, std::uint64_t ticksRun);
  /// The line for the world as it stands (tests, benchmarks).
  std::string_view Line(World& world, std::uint64_t ticksRun);
  /// Flushes and closes; false when anything failed to reach the file.
  bool Close();
  bool open() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  int every_ = 1;
  bool failed_ = false;
  JsonLine line_;
  std::string path_;
};

}  // namespace tempest::engine
