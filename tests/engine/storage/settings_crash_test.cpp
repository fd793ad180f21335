// Kills a process that is saving the settings store, at random moments, and checks what the
// next start finds: always one whole save, never older than the last save that returned.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/engine/storage/scratch_dir.h"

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
  std::mt19937 rng(seed);
  // Kills land up to maxDelay after the start; a slow disk (no save finished) widens it.
  int maxDelayMicros = 12000;

  std::int32_t confirmed = 0;  // what the store held after the previous kill
  int roundsThatSaved = 0;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveUntilKilled(path, fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(500, maxDelayMicros)(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": child left with status " << status;
    const std::int32_t reported = LastReported(fds[0], confirmed);
    ::close(fds[0]);
    if (reported != confirmed) {
      ++roundsThatSaved;
      maxDelayMicros = std::max(12000, maxDelayMicros * 3 / 4);
    } else if (maxDelayMicros < 400000) {
      maxDelayMicros *= 2;
    }

    SqliteSettingsStore store(path);
    ASSERT_TRUE(store.IsDurable()) << "round " << round;
    const std::int32_t found = store.GetInt(IntKey(0));
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "round " << round << ": found " << found << ", last returned save " << reported;
    // Before the first save no key exists; after it every key holds the same n.
    for (int i = 0; i < kIntKeys; ++i) {
      if (found == 0)
        ASSERT_FALSE(store.HasKey(IntKey(i))) << "round " << round << " key " << IntKey(i);
      else
        ASSERT_EQ(store.GetInt(IntKey(i), -1), found) << "round " << round << " key " << IntKey(i);
    }
    for (int i = 0; i < kStringKeys; ++i) {
      if (found == 0)
        ASSERT_FALSE(store.HasKey(StringKey(i))) << "round " << round << " key " << StringKey(i);
      else
        ASSERT_EQ(store.GetString(StringKey(i)), std::to_string(found))
            << "round " << round << " key " << StringKey(i);
    }
    confirmed = found;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
        << "a crash was taken for damage: " << entry.path();
  // The kills must have landed among saves, not only before the first one.
  EXPECT_GT(roundsThatSaved, kRounds / 4);
}

}  // namespace
}  // namespace tempest::engine
