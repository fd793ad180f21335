#pragma once
// ReplayLibrary: the player's replays folder (UserDataDir()/replays). Every fight saves its
// replay there under a time-stamped name; the oldest go once more than `keep` are stored.
#include <string>
#include <vector>

namespace tempest::engine {

struct Replay;

class ReplayLibrary {
 public:
  static constexpr int kKeep = 20;

  /// The folder, created when missing.
  static std::string Folder();
  /// Saves `replay` as a new file and removes the oldest beyond `keep`. Returns its path, or
  /// "" when it could not be written (logged; the run goes on).
  static std::string Store(const Replay& replay, int keep = kKeep);
  /// The stored replays, oldest first.
  static std::vector<std::string> List();
};

}  // namespace tempest::engine
