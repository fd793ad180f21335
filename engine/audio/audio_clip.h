#pragma once
// AudioClip: a named block of 16-bit PCM at 44.1 kHz, mono or interleaved stereo.
#include <cstdint>
#include <string>
#include <vector>

namespace tempest::engine {

/// A finished sound: what the synthesiser makes and every backend plays.
struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  int sampleRate = kSampleRate;
  int channels = 1;              // 1 mono, 2 interleaved stereo (left, right)
  std::vector<std::int16_t> samples;
  int lengthFrames = 0;          // the length of a clip kept without samples (a silent backend's)

  /// Sample frames (one value per channel each).
  int frames() const {
    if (samples.empty()) return lengthFrames;
    return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
  }
  /// Seconds the clip lasts.
  float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }
};

}  // namespace tempest::engine
