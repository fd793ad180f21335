#pragma once
// ClipLibrary: the game's sound clips by name, made from their recipes when first asked for (or
// ahead of time on a worker thread) and kept for the run. Clips keep their address for the
// library's life, so backends may hold them.
#include <atomic>
#include <condition_variable>
#include <deque>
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
  /// True when the clip is made (or there is no such clip): Find returns at once.
  bool IsReady(std::string_view name) const;
  /// Asks for the clip to be made soon: on the worker, next, once MakeInBackground started it (a
  /// long theme is then ready a few frames later), else now.
  void Prepare(std::string_view name);
  /// True when a clip of that name is known (made or waiting), without logging.
  bool Contains(std::string_view name) const;
  /// Every clip name, sorted.
  std::vector<std::string> Names() const;
  /// Makes every clip still waiting, now.
  void MakeAll();
  /// Starts the worker thread and has it make the short clips (those not marked lazy) in name
  /// order; the long music waits until Prepare or Find asks for it. Returns at once; Find stays
  /// safe meanwhile. Add no clips from then on.
  void MakeInBackground();
  /// Waits until the worker has made everything asked of it so far (tests and benchmarks).
  void WaitForBackground();

 private:
  struct Entry {
    SoundParams params;
    std::once_flag made;
    std::atomic<bool> ready{false};
    std::unique_ptr<AudioClip> clip;  // set once, under `made`
  };
  void Make(const std::string& name, Entry& entry);
  void Work(const std::stop_token& stop);

  std::map<std::string, Entry, std::less<>> entries_;
  bool samplesWanted_ = true;
  // The worker's queue: entries asked of it, and whether it is making one now.
  std::mutex queueMutex_;
  std::condition_variable_any queueChanged_;
  std::deque<std::map<std::string, Entry, std::less<>>::iterator> queue_;
  bool busy_ = false;
  std::jthread worker_;  // last: stops and joins before the entries go
};

}  // namespace tempest::engine
