#pragma once
// WAV export: writes a clip as a plain 16-bit PCM .wav so a person can listen to it.
#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace tempest::engine {

/// Writes `clip` to `file` as a 16-bit PCM WAV; false (and a log line) if the file fails.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace tempest::engine
