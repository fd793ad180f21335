#pragma once
// The engine's plain debug log: one text line per call, to stderr and into a ring tests read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tempest::engine {

/// Writes one line to the debug log (stderr and the ring); safe from any thread.
void Log(std::string_view line);

/// The debug log's recent lines, oldest first; tests read and clear it.
class LogRing {
 public:
  static constexpr std::size_t kCapacity = 512;
  /// Lines still in the ring, oldest first.
  static std::vector<std::string> Lines();
  /// True when some line in the ring contains `text`.
  static bool Contains(std::string_view text);
  /// Empties the ring.
  static void Clear();
  /// Keeps lines off stderr (benchmarks and noisy tests); the ring still records them.
  static void SetEcho(bool echoToStderr);
};

}  // namespace tempest::engine
