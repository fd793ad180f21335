/*
 * Turns recipe files into clips on demand. Loading only parses recipes into map entries; Find,
 * Prepare, MakeAll and the worker thread all end in Make, which builds an entry's clip once,
 * whichever thread gets there first. The worker takes its entries from a queue of map iterators,
 * which stay valid because nothing is ever erased from the map. The queue mutex guards the queue
 * and the busy flag, not the map itself.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <system_error>

#include "engine/audio/sound_synth.h"
#include "engine/core/log.h"

namespace tempest::engine {
namespace {

long long MillisecondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin).count();
}

// What a silent backend plays: the clip's name, shape and length, without a single sample.
AudioClip Outline(const SoundParams& params, std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = params.stereo ? 2 : 1;
  // A 0.5 s recipe gives 22050 frames. At least one frame is kept, since the silent mixer refuses
  // a clip of zero frames.
  clip.lengthFrames = std::max(1, static_cast<int>(std::lround(SoundLength(params) * AudioClip::kSampleRate)));
  return clip;
}

}  // namespace

int ClipLibrary::LoadDirectory(const std::filesystem::path& dir) {
  const auto begin = std::chrono::steady_clock::now();
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  if (ec) {
    Log("audio: cannot read sound folder " + dir.string() + ": " + ec.message());
    return 0;
  }
  std::sort(files.begin(), files.end());  // the same order, and the same log, on every machine
  int added = 0;
  for (const auto& file : files) {
    SoundParams params;
    SoundParamsError error;
    if (!LoadSoundParams(file, params, error)) {
      Log("audio: skipped sound " + file.string() + ": " + error.ToString());
      continue;
    }
    if (Add(file.stem().string(), params)) ++added;
  }
  Log("audio: " + std::to_string(added) + " sound recipes from " + dir.string() + " in " +
      std::to_string(MillisecondsSince(begin)) + " ms");
  return added;
}

bool ClipLibrary::Add(const std::string& name, const SoundParams& params) {
  // Builds the entry in place, as its once_flag and atomic can be neither copied nor moved; a
  // taken name leaves the old entry untouched.
  auto [it, fresh] = entries_.try_emplace(name);
  if (!fresh) {
    Log("audio: a sound named \"" + name + "\" is already loaded; the new one is ignored");
    return false;
  }
  it->second.params = params;
  return true;
}

void ClipLibrary::Make(const std::string& name, Entry& entry) {
  // A second caller blocks here until the first has finished, so after Make returns the clip
  // pointer is set and can be read without a lock.
  std::call_once(entry.made, [&] {
    entry.clip = std::make_unique<AudioClip>(samplesWanted_ ? Synthesize(entry.params, name) : Outline(entry.params, name));
    entry.params = {};  // the recipe is done with; its voices and tracks go
    // Stored last, with release order: a thread that sees true through the acquire load in IsReady
    // also sees the finished clip.
    entry.ready.store(true, std::memory_order_release);
  });
}

const AudioClip* ClipLibrary::Find(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Log("audio: no sound named \"" + std::string(name) + "\"");
    return nullptr;
  }
  Make(it->first, it->second);
  return it->second.clip.get();
}

bool ClipLibrary::IsReady(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() || it->second.ready.load(std::memory_order_acquire);
}

void ClipLibrary::Prepare(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end() || it->second.ready.load(std::memory_order_acquire)) return;
  // Without a worker nobody would empty the queue, so the clip is made on the calling thread.
  if (!worker_.joinable()) return Make(it->first, it->second);
  {
    const std::lock_guard lock(queueMutex_);
    // Asked for now by a scene: ahead of the clips the worker makes anyway.
    std::erase(queue_, it);
    queue_.push_front(it);
  }
  queueChanged_.notify_all();
}

bool ClipLibrary::Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

void ClipLibrary::MakeAll() {
  for (auto& [name, entry] : entries_) Make(name, entry);
}

void ClipLibrary::Work(const std::stop_token& stop) {
  std::unique_lock lock(queueMutex_);
  while (queueChanged_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    auto it = queue_.front();
    queue_.pop_front();
    busy_ = true;
    // The lock is dropped during synthesis so that Prepare can still queue clips. busy_ covers
    // that gap: the queue may be empty while its last clip is unfinished, and WaitForBackground
    // must not return yet.
    lock.unlock();
    Make(it->first, it->second);
    lock.lock();
    busy_ = false;
    queueChanged_.notify_all();
  }
}

void ClipLibrary::MakeInBackground() {
  if (worker_.joinable()) return;
  {
    const std::lock_guard lock(queueMutex_);
    // Filled before the worker exists, so reading the lazy flag cannot race with the worker's
    // Make, which resets the recipe.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (!it->second.ready.load() && !it->second.params.lazy) queue_.push_back(it);
  }
  worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void ClipLibrary::WaitForBackground() {
  std::unique_lock lock(queueMutex_);
  // Work notifies after each clip, which is when this condition gets tested again.
  queueChanged_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

}  // namespace tempest::engine
