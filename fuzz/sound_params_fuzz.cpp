// Fuzzes the sound parameter reader: any text is refused with a pointer and reason, or read as
// a recipe within the reader's limits.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/audio/sound_params.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tempest::engine;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SoundParams params;
  SoundParamsError error;
  if (!ReadSoundParams(text, params, error)) {
    if (error.message.empty()) __builtin_trap();
    return 0;
  }
  if (params.voices.size() > 64 || !std::isfinite(params.length)) __builtin_trap();
  for (const VoiceParams& v : params.voices)
    if (!std::isfinite(v.freq) || !std::isfinite(v.duration) || v.filters.size() > 4) __builtin_trap();
  return 0;
}
