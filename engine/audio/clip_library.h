#pragma once
// ClipLibrary: the game's sound clips by name, synthesised once from their recipes and kept
// for the run. Clips keep their address for the library's life, so backends may hold them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_params.h"

namespace tempest::engine {

class ClipLibrary {
 public:
  /// Reads every `*.json` recipe directly in `dir` (the clip is named after the file) and
  /// synthesises it, lazy ones on first use; a broken file is logged and skipped. Returns the
  /// number of clips added.
  int LoadDirectory(const std::filesystem::path& dir);
  /// Adds the clip `name` made from `params`; a name already taken is logged and kept as it
  /// was, since backends may be playing the clip that holds it.
  bool Add(const std::string& name, const SoundParams& params);
  /// The clip `name`, synthesised now if it waited for first use; null and a log line if none.
  const AudioClip* Find(std::string_view name);
  /// True when a clip of that name is known (made or waiting), without logging.
  bool Contains(std::string_view name) const;
  /// Every clip name, sorted.
  std::vector<std::string> Names() const;
  /// Synthesises the clips still waiting for first use.
  void MakeAll();

 private:
  struct Entry {
    std::unique_ptr<AudioClip> clip;        // null until made
    std::unique_ptr<SoundParams> pending;   // the recipe of a lazy clip not made yet
  };
  static void Make(const std::string& name, Entry& entry);
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tempest::engine
