#pragma once
// Runs the real program (build/tempest) as a child process, without a shell, and collects what
// it printed; e2e tests drive the game through it.
#include <string>
#include <vector>

namespace tempest::e2e {

struct ProgramResult {
  int exitCode = -1;   // -1 when it could not start or was killed
  std::string output;  // stdout and stderr together
};

/// Runs the program with `args`, waiting at most `timeoutSeconds`.
ProgramResult RunProgram(const std::vector<std::string>& args, int timeoutSeconds = 120);

/// Runs another build of the program (a sanitizer build, say) the same way.
ProgramResult RunBinary(const std::string& binary, const std::vector<std::string>& args, int timeoutSeconds = 120);

/// Runs it under a virtual display (xvfb-run, 1280×720); false in `available` when there is none.
ProgramResult RunProgramUnderXvfb(const std::vector<std::string>& args, bool& available,
                                  int timeoutSeconds = 120);

/// Runs any command (`argv`, the program first) under the same virtual display.
ProgramResult RunUnderXvfb(const std::vector<std::string>& argv, bool& available, int timeoutSeconds = 120);

/// True when `program` is an executable on PATH.
bool OnPath(const std::string& program);

}  // namespace tempest::e2e
