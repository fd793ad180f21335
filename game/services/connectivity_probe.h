#pragma once
// ConnectivityProbe: whether the player is online, told by fetching the start of a well-known
// page and looking for its marker; the fetch runs on a worker so the game never waits on it.
#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace tempest::game {

/// Where the probe looks and how long it waits, in milliseconds (tests shorten the waits; longer
/// ones than the defaults are held to them, so a probe always ends within 15 s).
struct ProbeSettings {
  static constexpr std::int32_t kMaxConnectTimeoutMs = 5000;
  static constexpr std::int32_t kMaxTotalTimeoutMs = 15000;
  /// A page whose first 80 characters hold the marker.
  std::string url = "https://www.google.com/";
  std::int32_t connectTimeoutMs = kMaxConnectTimeoutMs;
  std::int32_t totalTimeoutMs = kMaxTotalTimeoutMs;
};

/// The text the probe page starts with.
inline constexpr std::string_view kProbeMarker = "schema.org/WebPage";
/// How much of the page the probe reads at most.
inline constexpr std::size_t kProbeReadLimit = 80;

/// The start of the page at `resource`: read until the marker shows, 80 characters are in or the
/// page ends; empty unless it answered with a status from 200 to 299, or when anything failed.
/// Blocks the calling thread (within the settings' timeouts): call it from a worker.
std::string GetHtmlFromUri(const std::string& resource, const ProbeSettings& settings,
                           const std::atomic<bool>* cancel = nullptr);

/// Runs one probe at a time on a worker thread; the main loop polls for its answer. Destroying
/// it abandons a probe still running.
class ConnectivityProbe {
 public:
  ConnectivityProbe() = default;
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;
  ~ConnectivityProbe();

  /// Starts a probe with `settings`; false (nothing started) while one is running.
  bool Start(ProbeSettings settings);
  /// True while a probe runs or its answer waits to be taken.
  bool Busy() const { return answer_.valid(); }
  /// The answer once the probe has finished (then the probe is free again), else nothing.
  std::optional<bool> TakeAnswer();

 private:
  std::atomic<bool> cancel_{false};
  std::future<bool> answer_;
};

}  // namespace tempest::game
