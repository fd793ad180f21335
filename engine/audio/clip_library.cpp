#include "engine/audio/clip_library.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/audio/sound_synth.h"
#include "engine/core/log.h"

namespace tempest::engine {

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
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - begin).count();
  Log("audio: " + std::to_string(added) + " sounds from " + dir.string() + " in " +
      std::to_string(ms) + " ms");
  return added;
}

bool ClipLibrary::Add(const std::string& name, const SoundParams& params) {
  auto [it, fresh] = entries_.try_emplace(name);
  if (!fresh) {
    Log("audio: a sound named \"" + name + "\" is already loaded; the new one is ignored");
    return false;
  }
  it->second.pending = std::make_unique<SoundParams>(params);
  if (!params.lazy) Make(name, it->second);
  return true;
}

void ClipLibrary::Make(const std::string& name, Entry& entry) {
  entry.clip = std::make_unique<AudioClip>(Synthesize(*entry.pending, name));
  entry.pending.reset();
}

const AudioClip* ClipLibrary::Find(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Log("audio: no sound named \"" + std::string(name) + "\"");
    return nullptr;
  }
  if (!it->second.clip) Make(it->first, it->second);
  return it->second.clip.get();
}

bool ClipLibrary::Contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

void ClipLibrary::MakeAll() {
  for (auto& [name, entry] : entries_)
    if (!entry.clip) Make(name, entry);
}

}  // namespace tempest::engine
