#pragma once
// Replay: what it takes to play a run again: the program version, the random seed, the set-up
// (key/value pairs the game chooses: characters, stage, level, mode), the picture size, and
// every input event with the tick whose input step read it. The result it led to (ticks run
// and the final world hash) rides along so a playback can tell whether it matched.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace tempest::engine {

/// One event and the tick (0 = the first frame's input step) that read it.
struct ReplayEvent {
  std::uint32_t tick = 0;
  InputEvent event;
};

struct Replay {
  std::string programVersion = TEMPEST_VERSION;
  std::uint64_t seed = 1;
  std::vector<std::pair<std::string, std::string>> setup;
  /// The game's picture in pixels when recorded (headless playback lays the UI out the same).
  std::uint16_t pictureWidth = 1280;
  std::uint16_t pictureHeight = 720;
  /// In tick order.
  std::vector<ReplayEvent> events;
  /// Ticks the recorded run lasted and its world hash at the end (0 when not known).
  std::uint32_t ticks = 0;
  std::uint64_t endHash = 0;

  /// The set-up value under `key`, or `fallback`.
  std::string_view Setup(std::string_view key, std::string_view fallback = {}) const;
  void SetSetup(std::string key, std::string value);
};

/// The file layout, all integers little-endian:
///   "TDREPLAY" · u16 format (kReplayFormat) · str programVersion · u64 seed ·
///   u16 pictureWidth · u16 pictureHeight · u16 setup count · (str key · str value)… ·
///   u32 ticks · u64 endHash · u32 event count · event… · u64 FNV-1a of every byte before it
/// where str is a u16 length and bytes, and an event is a varint tick delta, a u8 type and
/// its fields (keys and buttons as u8, pointer ids as zig-zag varints, positions and values
/// as f32 bits so playback feeds exactly what was read).
inline constexpr std::uint16_t kReplayFormat = 1;
/// The longest run a replay holds: an hour of play. Recording stops there and the decoder
/// refuses more, so no file can ask for a playback without end.
inline constexpr std::uint32_t kMaxReplayTicks = 60 * 60 * 60;
inline constexpr char kReplayMagic[8] = {'T', 'D', 'R', 'E', 'P', 'L', 'A', 'Y'};

/// The replay as file bytes.
std::vector<std::uint8_t> EncodeReplay(const Replay& replay);
/// Reads file bytes. On failure returns false and says why in `error` (truncated, damaged,
/// another format or program version, a value out of range); `out` is then unspecified.
bool DecodeReplay(const std::vector<std::uint8_t>& bytes, Replay& out, std::string& error);

/// Writes the file (through a temporary file and a rename, so a crash leaves no half file).
bool SaveReplayFile(const std::string& path, const Replay& replay, std::string& error);
/// Reads and checks a file; `error` starts with the path.
bool LoadReplayFile(const std::string& path, Replay& out, std::string& error);

}  // namespace tempest::engine
