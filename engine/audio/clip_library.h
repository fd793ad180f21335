#pragma once
// ClipLibrary: the game's sound clips by name, made from their recipes when first asked for (or
// ahead of time on a worker thread) and kept for the run. Clips keep their address for the
// library's life, so backends may hold them.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_params.h"

namespace tempest::engine {

class ClipLibrary {
 public:
  ClipLibrary() = default;
  ~ClipLibrary() = default;
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  /// Reads every `*.json` recipe directly in `dir` (the clip is named after the file); a broken
  /// file is logged and skipped. Nothing is synthesised yet. Returns the number of clips added.
  int LoadDirectory(const std::filesystem::path& dir);
  /// Adds the clip `name` made from `params`; a name already taken is logged and kept as it
  /// was, since backends may be playing the clip that holds it. Not while MakeInBackground runs.
  bool Add(const std::string& name, const SoundParams& params);
  /// Whether clips carry their samples (the default). A backend that makes no sound needs only
  /// each clip's length, which the recipe gives without synthesising anything.
  void SetSamplesWanted(bool wanted) { samplesWanted_ = wanted; }

  /// The clip `name`, made now if no one has made it yet (or waited for while the worker is
  /// making it); null and a log line if there is no such clip.
  const AudioClip* Find(std::string_view name);
  /// True when Find(name) would return at once: the clip is made, or no worker is making clips
  /// (so the caller makes it itself). False while the worker still has it to do.
  bool IsReady(std::string_view name) const;
  /// True when a clip of that name is known (made or waiting), without logging.
  bool Contains(std::string_view name) const;
  /// Every clip name, sorted.
  std::vector<std::string> Names() const;
  /// Makes every clip still waiting, now.
  void MakeAll();
  /// Makes every clip still waiting on a worker thread: the short ones (those not marked lazy)
  /// first, in name order, then the long music. Returns at once; Find stays safe meanwhile.
  void MakeInBackground();
  /// Waits for the worker to finish (tests and benchmarks).
  void WaitForBackground();

 private:
  struct Entry {
    SoundParams params;
    bool lazy = false;  // a copy of params.lazy the worker may read while params are in use
    std::once_flag made;
    std::atomic<bool> ready{false};
    std::unique_ptr<AudioClip> clip;  // set once, under `made`
  };
  void Make(const std::string& name, Entry& entry);
  void MakeWaiting(const std::stop_token& stop);

  std::map<std::string, Entry, std::less<>> entries_;
  bool samplesWanted_ = true;
  std::atomic<bool> working_{false};
  std::jthread worker_;  // last: stops and joins before the entries go
};

}  // namespace tempest::engine
