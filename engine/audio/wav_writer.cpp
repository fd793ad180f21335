#include "engine/audio/wav_writer.h"

#include <cstdint>
#include <fstream>

#include "engine/core/log.h"

namespace tempest::engine {
namespace {

// WAV is little-endian whatever the machine, so bytes are written one by one.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

bool WriteWav(const AudioClip& clip, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const auto channels = static_cast<std::uint32_t>(clip.channels);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);                    // format chunk size
  Put(out, 1, 2);                     // PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * 2, 4);   // bytes per second
  Put(out, channels * 2, 2);          // bytes per frame
  Put(out, 16, 2);                    // bits per sample
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (std::int16_t s : clip.samples) Put(out, static_cast<std::uint16_t>(s), 2);
  out.close();
  if (!out) {
    Log("audio: could not write " + file.string());
    return false;
  }
  return true;
}

}  // namespace tempest::engine
