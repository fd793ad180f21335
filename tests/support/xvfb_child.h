#pragma once
// Window tests in two halves: the parent half runs this test program again under xvfb-run with
// only the child half's test selected and an environment variable naming the PNG it writes;
// the child half (skipped when run on its own) opens the window and takes the screenshot.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tempest::testing {

/// True when `program` is an executable on PATH.
inline bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string dirs = path;
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (access((std::filesystem::path(dirs.substr(start, end - start)) / program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

/// Runs the test `childTest` of this program under a virtual screen of `screen` ("1280x720x24")
/// with `childEnv`=`png` set and SDL's video driver left to choose; true when it passed.
inline bool RunChildUnderXvfb(const std::string& childTest, const char* childEnv, const std::string& png,
                              const std::string& screen) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
  env.push_back(std::string(childEnv) + "=" + png);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=" + childTest;
  std::string xvfb = "xvfb-run", autoNumber = "-a", screenFlag = "-s", size = "-screen 0 " + screen;
  char* argv[] = {xvfb.data(), autoNumber.data(), screenFlag.data(), size.data(), self.data(), filter.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tempest::testing
