// Fuzzes the replay decoder: any bytes are refused with a reason or read as a replay, and a
// replay it reads survives a round trip through the encoder unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/replay/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tempest::engine;
  const std::vector<std::uint8_t> bytes(data, data + size);
  Replay replay;
  std::string error;
  if (!DecodeReplay(bytes, replay, error)) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  if (replay.ticks > kMaxReplayTicks) __builtin_trap();
  const std::vector<std::uint8_t> encoded = EncodeReplay(replay);
  Replay again;
  if (!DecodeReplay(encoded, again, error) || EncodeReplay(again) != encoded) __builtin_trap();
  return 0;
}
