#pragma once
// HttpGet: one HTTP GET over libcurl with bounded time and size, safe to call from a worker
// thread (it touches no engine state and writes no log).
#include <atomic>
#include <functional>
#include <string>

namespace tempest::engine {

/// Limits of one GET; the defaults suit a probe of the player's connection.
struct HttpGetOptions {
  /// Longest wait for the connection (DNS and TCP, and TLS's handshake).
  long connectTimeoutMs = 5000;
  /// Longest wait for the whole request, connection included.
  long totalTimeoutMs = 15000;
  /// The body is read up to this many bytes at most.
  std::size_t maxBodyBytes = 80;
  /// Reading stops early once this holds for the body read so far (null: read to the limit).
  std::function<bool(const std::string& body)> enough;
  /// Set from another thread to abandon the request at once (null: never).
  const std::atomic<bool>* cancel = nullptr;
};

/// What a GET gave: the status of the answer and the start of its body, or why there was none.
struct HttpGetResult {
  /// An answer came (whatever its status); false on any failure to get one.
  bool answered = false;
  long status = 0;
  std::string body;
  /// Why there was no answer (libcurl's words), empty otherwise.
  std::string error;
};

/// Sends a GET for `url` (http or https only, no redirects followed) and waits for the answer on
/// the calling thread, within `options`.
HttpGetResult HttpGet(const std::string& url, const HttpGetOptions& options);

}  // namespace tempest::engine
