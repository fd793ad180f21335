#pragma once
// KillLoop: kills a child process with SIGKILL at random moments, round after round, and lets
// the caller check what it left behind: the harness of the crash tests and the kill tool.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

namespace tempest::testing {

/// How a run of kills went: `failure` is empty when every check passed.
struct KillLoopResult {
  int rounds = 0;
  /// Rounds in which the child reported progress before it died (the kills landed mid-work).
  int roundsThatReported = 0;
  std::string failure;
};

/// Each round forks a child that runs `child(reportFd)` (it must never return: it is killed or
/// leaves with _exit), kills it after a random delay and reaps it, then calls
/// `check(round, readFd, reported)`, which reads the child's reports, sets `reported` when
/// there were new ones, and returns what is wrong (empty when nothing). The delays adapt so
/// the kills keep landing while the child works, on a slow disk as on a fast one.
inline KillLoopResult RunKillLoop(int rounds, unsigned seed, const std::function<void(int)>& child,
                                  const std::function<std::string(int, int, bool&)>& check) {
  KillLoopResult result;
  std::mt19937 rng(seed);
  int maxDelayMicros = 12000;
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    if (::pipe(fds) != 0) return {round, result.roundsThatReported, "no pipe"};
    const pid_t pid = ::fork();
    if (pid < 0) return {round, result.roundsThatReported, "no fork"};
    if (pid == 0) {
      ::close(fds[0]);
      child(fds[1]);
      ::_exit(5);  // the child must not return into the caller's program
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(500, maxDelayMicros)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status)) {
      ::close(fds[0]);
      return {round, result.roundsThatReported,
              "round " + std::to_string(round) + ": the child left with status " + std::to_string(status)};
    }
    bool reported = false;
    std::string failure = check(round, fds[0], reported);
    ::close(fds[0]);
    result.rounds = round + 1;
    if (!failure.empty()) {
      result.failure = "round " + std::to_string(round) + ": " + failure;
      return result;
    }
    if (reported) {
      ++result.roundsThatReported;
      maxDelayMicros = std::max(12000, maxDelayMicros * 3 / 4);
    } else if (maxDelayMicros < 400000) {
      maxDelayMicros *= 2;
    }
  }
  return result;
}

}  // namespace tempest::testing
