/*
 * Builds a JSON line from the tick, the time scale and the registered callbacks, and appends it to
 * the open file at the chosen interval. A write error is remembered in failed_ until Close reports
 * it.
 */
#include "engine/replay/trace_writer.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tempest::engine {
namespace {

// Built on first use, so static initialisers in other files can register at any point during
// start-up.
std::vector<std::pair<std::string, TraceRegistry::Fields>>& Entries() {
  static std::vector<std::pair<std::string, TraceRegistry::Fields>> entries;
  return entries;
}

}  // namespace

void TraceRegistry::Add(std::string name, Fields fields) {
  for (auto& [n, f] : Entries())
    if (n == name) {
      f = std::move(fields);
      return;
    }
  Entries().emplace_back(std::move(name), std::move(fields));
}

void TraceRegistry::Clear() { Entries().clear(); }

void TraceRegistry::Write(World& world, JsonLine& line) {
  for (auto& [name, fields] : Entries()) fields(world, line);
}

TraceWriter::~TraceWriter() { Close(); }

bool TraceWriter::Open(const std::string& path, int every, std::string& error) {
  // Runs before the checks, so even a refused interval ends the previous trace.
  Close();
  if (every < 1) {
    error = "trace interval must be at least 1 tick";
    return false;
  }
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write trace " + path + ": " + std::strerror(errno);
    return false;
  }
  // setvbuf has to come before any other operation on the stream.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  every_ = every;
  failed_ = false;
  path_ = path;
  return true;
}

std::string_view TraceWriter::Line(World& world, std::uint64_t ticksRun) {
  line_.Begin();
  line_.Field("tick", static_cast<std::int64_t>(ticksRun));
  line_.Field("timeScale", world.time().timeScale);
  TraceRegistry::Write(world, line_);
  return line_.End();
}

void TraceWriter::AfterTick(World& world, std::uint64_t ticksRun) {
  // With an interval of 10, tick 120 writes a line and 121 does not.
  if (!file_ || ticksRun % static_cast<std::uint64_t>(every_) != 0) return;
  const std::string_view text = Line(world, ticksRun);
  // failed_ limits the log to one message per file; later lines are still tried.
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() && !failed_) {
    failed_ = true;
    Log("Trace: writing " + path_ + " failed: " + std::strerror(errno));
  }
}

bool TraceWriter::Close() {
  if (!file_) return !failed_;
  const bool ok = std::fclose(file_) == 0 && !failed_;
  file_ = nullptr;
  if (!ok && !failed_) Log("Trace: closing " + path_ + " failed");
  // Kept so that a repeated Close gives the same answer.
  failed_ = !ok;
  return ok;
}

}  // namespace tempest::engine
