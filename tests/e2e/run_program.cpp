/*
 * Starts a command as a child process with stdout and stderr joined in one pipe, gathers its
 * output until the pipe ends or the deadline passes, then reaps it for its exit code. The public
 * functions only build an argument list, with xvfb-run in front for a virtual display, and hand it
 * to Spawn.
 */
#include "tests/e2e/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "tests/support/xvfb_child.h"

extern char** environ;

namespace tempest::e2e {
namespace {

ProgramResult Spawn(const std::vector<std::string>& argv, int timeoutSeconds) {
  ProgramResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The p variant searches PATH for a name without a slash, which is how plain "xvfb-run" is
  // found.
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or the read below would never see the end of the
  // output.
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    result.output = "could not start " + argv[0];
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  char buffer[4096];
  for (;;) {
    pollfd p{pipeFds[0], POLLIN, 0};
    // Waiting 100 ms at a time lets the deadline be checked even while the child prints nothing.
    const int ready = poll(&p, 1, 100);
    if (ready > 0) {
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      // A read of 0 means that no process holds the write end any longer, children of the child
      // included.
      if (n <= 0) break;
      result.output.append(buffer, static_cast<std::size_t>(n));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      result.output += "\n[killed after " + std::to_string(timeoutSeconds) + " s]";
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal, such as the SIGKILL above, has not exited in this sense and keeps
  // the default of -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& args, int timeoutSeconds) {
  return RunBinary(TEMPEST_BINARY, args, timeoutSeconds);
}

ProgramResult RunBinary(const std::string& binary, const std::vector<std::string>& args, int timeoutSeconds) {
  std::vector<std::string> argv{binary};
  argv.insert(argv.end(), args.begin(), args.end());
  return Spawn(argv, timeoutSeconds);
}

bool OnPath(const std::string& program) { return testing::OnPath(program.c_str()); }

ProgramResult RunProgramUnderXvfb(const std::vector<std::string>& args, bool& available,
                                  int timeoutSeconds) {
  std::vector<std::string> argv{TEMPEST_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunUnderXvfb(argv, available, timeoutSeconds);
}

ProgramResult RunUnderXvfb(const std::vector<std::string>& command, bool& available, int timeoutSeconds) {
  available = OnPath("xvfb-run");
  if (!available) return {};
  // With -a xvfb-run picks a free display number, so runs at the same time do not collide.
  std::vector<std::string> argv{"xvfb-run", "-a", "-s", "-screen 0 1280x720x24"};
  argv.insert(argv.end(), command.begin(), command.end());
  return Spawn(argv, timeoutSeconds);
}

}  // namespace tempest::e2e
