// Kills a process that is saving the settings store, at random moments, and checks what the
// next start finds: always one whole save, never older than the last save that returned.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/scratch_dir.h"
#include "tests/support/kill_loop.h"

namespace tempest::engine {
namespace {

constexpr int kIntKeys = 16;
constexpr int kStringKeys = 4;
constexpr int kRounds = 250;

std::string IntKey(int i) { return "counter" + std::to_string(i); }
std::string StringKey(int i) { return "text" + std::to_string(i); }

// The child: open the store, then save batches n+1, n+2, ... reporting each n once Save() has
// returned. It never returns into the test program: it is killed, or leaves with _exit.
[[noreturn]] void SaveUntilKilled(const std::string& path, int reportFd) {
  LogRing::SetEcho(false);
  SqliteSettingsStore store(path);
  std::int32_t n = store.GetInt(IntKey(0));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < giveUp) {
    ++n;
    for (int i = 0; i < kIntKeys; ++i) store.SetInt(IntKey(i), n);
    for (int i = 0; i < kStringKeys; ++i) store.SetString(StringKey(i), std::to_string(n));
    if (!store.Save()) ::_exit(3);
    if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(4);
  }
  ::_exit(0);
}

// Every n the child reported (whole records only: each write is far below PIPE_BUF).
std::int32_t LastReported(int readFd, std::int32_t none) {
  std::int32_t last = none;
  std::int32_t n = 0;
  while (::read(readFd, &n, sizeof n) == sizeof n) last = n;
  return last;
}

TEST(SettingsStoreCrash, KillDuringSavesLeavesTheLastSaveOrTheOneInFlight) {
  testing::ScratchDir dir;
  const std::string path = dir.File("settings.db");
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));

  std::int32_t confirmed = 0;  // what the store held after the previous kill
  const auto check = [&](int, int readFd, bool& reported) -> std::string {
    const std::int32_t last = LastReported(readFd, confirmed);
    reported = last != confirmed;
    SqliteSettingsStore store(path);
    if (!store.IsDurable()) return "the store does not open";
    const std::int32_t found = store.GetInt(IntKey(0));
    if (found != last && found != last + 1)
      return "found " + std::to_string(found) + ", last returned save " + std::to_string(last);
    // Before the first save no key exists; after it every key holds the same n.
    for (int i = 0; i < kIntKeys; ++i)
      if (found == 0 ? store.HasKey(IntKey(i)) : store.GetInt(IntKey(i), -1) != found) return "key " + IntKey(i);
    for (int i = 0; i < kStringKeys; ++i)
      if (found == 0 ? store.HasKey(StringKey(i)) : store.GetString(StringKey(i)) != std::to_string(found))
        return "key " + StringKey(i);
    confirmed = found;
    return {};
  };
  const tempest::testing::KillLoopResult result =
      tempest::testing::RunKillLoop(kRounds, seed, [&](int reportFd) { SaveUntilKilled(path, reportFd); }, check);
  ASSERT_EQ(result.failure, "");
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
        << "a crash was taken for damage: " << entry.path();
  // The kills must have landed among saves, not only before the first one.
  EXPECT_GT(result.roundsThatReported, kRounds / 4);
}

}  // namespace
}  // namespace tempest::engine
