#pragma once
// What the replay end-to-end tests read from the program's output: its result line and the
// world hash lines, and where it kept its replays.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tempest::e2e {

/// The lines the program printed for one run.
struct RunLines {
  std::string result;                    // {"winner":...}
  std::map<long long, std::string> hashes;  // tick → world hash
};

inline RunLines ReadRunLines(const std::string& output) {
  RunLines lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("{\"winner\":", 0) == 0) lines.result = line;
    if (line.rfind("{\"tick\":", 0) != 0) continue;
    const std::size_t hashAt = line.find("\"worldHash\":\"");
    if (hashAt == std::string::npos) continue;
    lines.hashes[std::stoll(line.substr(8))] = line.substr(hashAt + 13, 16);
  }
  return lines;
}

/// The replays kept under a --data-dir, oldest first.
inline std::vector<std::filesystem::path> KeptReplays(const std::filesystem::path& dataDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir / "replays", ec))
    if (e.path().extension() == ".tdreplay") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace tempest::e2e
