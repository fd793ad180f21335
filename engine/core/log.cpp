#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace tempest::engine {
namespace {

struct Ring {
  // Every slot keeps room for a typical line, so a quiet failure logged in steady play (a
  // skill's close-up with nothing to return from) allocates nothing.
  static constexpr std::size_t kLineRoom = 160;
  Ring() {
    for (std::string& s : lines) s.reserve(kLineRoom);
  }
  std::array<std::string, LogRing::kCapacity> lines;
  std::size_t next = 0;
  std::size_t count = 0;
  bool echo = true;
  // Workers log too (a notification delivered off the main loop); lines never interleave.
  std::mutex mutex;
};

Ring& TheRing() {
  static Ring ring;
  return ring;
}

}  // namespace

void Log(std::string_view line) {
  Ring& r = TheRing();
  const std::lock_guard lock(r.mutex);
  if (r.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  r.lines[r.next].assign(line);
  r.next = (r.next + 1) % LogRing::kCapacity;
  if (r.count < LogRing::kCapacity) ++r.count;
}

std::vector<std::string> LogRing::Lines() {
  Ring& r = TheRing();
  const std::lock_guard lock(r.mutex);
  std::vector<std::string> out;
  out.reserve(r.count);
  std::size_t start = (r.next + kCapacity - r.count) % kCapacity;
  for (std::size_t i = 0; i < r.count; ++i) out.push_back(r.lines[(start + i) % kCapacity]);
  return out;
}

bool LogRing::Contains(std::string_view text) {
  for (const std::string& l : Lines())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void LogRing::Clear() {
  Ring& r = TheRing();
  const std::lock_guard lock(r.mutex);
  r.count = 0;
  r.next = 0;
}

void LogRing::SetEcho(bool echoToStderr) {
  Ring& r = TheRing();
  const std::lock_guard lock(r.mutex);
  r.echo = echoToStderr;
}

}  // namespace tempest::engine
