#include "engine/replay/replay_library.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/user_paths.h"
#include "engine/replay/replay.h"

namespace tempest::engine {
namespace {

namespace fs = std::filesystem;
constexpr const char* kPrefix = "replay-";
constexpr const char* kExtension = ".tdreplay";

// Only names this library makes are listed and pruned: other files in the folder stay.
bool IsOurs(const fs::path& p) {
  const std::string name = p.filename().string();
  return name.starts_with(kPrefix) && p.extension() == kExtension;
}

// "replay-20240131-235959-001.tdreplay": names sort in the order they were made. Within one
// second the number goes past every number already there, so a pruned slot is never reused
// (a reused low number would sort first and be pruned next).
std::string NewName(const fs::path& folder, const std::vector<std::string>& existing) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string prefix = std::string(kPrefix) + stamp + "-";
  int last = 0;
  for (const std::string& path : existing) {
    const std::string name = fs::path(path).filename().string();
    if (name.starts_with(prefix)) last = std::max(last, std::atoi(name.c_str() + prefix.size()));
  }
  char seq[16];
  std::snprintf(seq, sizeof seq, "%03d", last + 1);
  return (folder / (prefix + seq + kExtension)).string();
}

}  // namespace

std::string ReplayLibrary::Folder() {
  const fs::path folder = fs::path(UserDataDir()) / "replays";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) Log("Replays: cannot make " + folder.string() + ": " + ec.message());
  return folder.string();
}

std::vector<std::string> ReplayLibrary::List() {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(), ec))
    if (entry.is_regular_file(ec) && IsOurs(entry.path())) files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReplayLibrary::Store(const Replay& replay, int keep) {
  const std::string path = NewName(Folder(), List());
  std::string error;
  if (!SaveReplayFile(path, replay, error)) {
    Log("Replays: " + error);
    return {};
  }
  std::vector<std::string> files = List();
  const std::size_t limit = static_cast<std::size_t>(std::max(keep, 1));
  for (std::size_t i = 0; i + limit < files.size(); ++i) {
    std::error_code ec;
    fs::remove(files[i], ec);
    if (ec) Log("Replays: cannot remove " + files[i] + ": " + ec.message());
  }
  return path;
}

}  // namespace tempest::engine
