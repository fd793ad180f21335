/*
 * Turns a Replay into checksummed bytes and back, and moves those bytes to and from disk.
 * EncodeReplay appends the fields through Writer, and DecodeReplay takes them in the same order
 * through Reader, after it has checked the magic, the format and the checksum. WriteEvent and
 * ReadEvent mirror each other type by type, so a field changed in one must change in the other, or
 * every later byte is misread. The file functions wrap this pair: saving goes through a temporary
 * file, and loading limits the size before it reads.
 */
#include "engine/replay/replay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tempest::engine {
namespace {

// The xor comes before the multiplication, which wraps modulo 2^64; swapping the two would change
// the checksum of every stored replay.
std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

// Appends to a vector it does not own, so EncodeReplay can also insert into that vector directly
// and hash it between writes.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(std::uint8_t v) { out_.push_back(v); }
  // Lowest byte first whatever the host's byte order: 0x1234 in two bytes becomes 34 12. Bits
  // above `bytes` are dropped.
  void UInt(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Seven bits a byte, low group first, with the top bit set while more follow: 300 becomes AC 02,
  // and 0 still takes one byte.
  void Var(std::uint64_t v) {
    while (v >= 0x80) {
      out_.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3. The left shift is done unsigned, while v >> 31 must be signed to give all
  // ones for a negative v.
  void ZigZag(std::int32_t v) {
    Var((static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31));
  }
  void F32(float v) { UInt(std::bit_cast<std::uint32_t>(v), 4); }
  void Str(std::string_view s) {
    // The length field has 16 bits, so a longer string is cut to 65535 bytes to keep length and
    // content in step.
    const std::size_t n = std::min<std::size_t>(s.size(), 0xFFFF);
    UInt(n, 2);
    out_.insert(out_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

// Reads within [pos, end); the first read past the end marks the whole read as truncated and
// every later read gives zeros, so the decoder checks once per record instead of per field.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t end) : data_(data), end_(end) {}
  bool ok() const { return ok_; }
  std::size_t pos() const { return pos_; }
  // Zero after a failed read too, so a zero here means the end was reached only when ok() holds.
  std::size_t left() const { return ok_ ? end_ - pos_ : 0; }
  std::uint64_t UInt(int bytes) {
    // The whole field is checked before its first byte is taken, so a field that does not fit
    // moves pos_ not at all.
    if (!Need(static_cast<std::size_t>(bytes))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(data_[pos_++]) << (8 * i);
    return v;
  }
  std::uint8_t U8() { return static_cast<std::uint8_t>(UInt(1)); }
  // Takes at most ten bytes, at shifts 0 to 63. Running out of data clears ok_, but ten bytes that
  // all ask for more set only bad_, so a caller has to test both.
  std::uint64_t Var() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = U8();
      if (!ok_) return 0;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    bad_ = true;  // more than ten bytes: not a number we wrote
    return 0;
  }
  std::int32_t ZigZag() {
    const auto v = static_cast<std::uint32_t>(Var());
    // The second term is 0 for an even v and all ones for an odd one: 3 gives 1 with every bit
    // flipped, which is -2.
    return static_cast<std::int32_t>((v >> 1) ^ (~(v & 1) + 1));
  }
  float F32() { return std::bit_cast<float>(static_cast<std::uint32_t>(UInt(4))); }
  std::string Str() {
    const std::size_t n = static_cast<std::size_t>(UInt(2));
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  /// A varint that did not end.
  bool bad() const { return bad_; }

 private:
  bool Need(std::size_t n) {
    // pos_ never passes end_, so the subtraction cannot wrap, as pos_ + n might for a huge n. Once
    // ok_ is false it stays false.
    if (!ok_ || end_ - pos_ < n) {
      ok_ = false;
      return false;
    }
    return true;
  }
  const std::uint8_t* data_;
  std::size_t end_;
  std::size_t pos_ = 0;
  bool ok_ = true;
  bool bad_ = false;
};

void WriteEvent(Writer& w, const InputEvent& e) {
  w.U8(static_cast<std::uint8_t>(e.type));
  switch (e.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: w.U8(static_cast<std::uint8_t>(e.key)); break;
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
      w.ZigZag(e.pointer);
      w.F32(e.position.x);
      w.F32(e.position.y);
      break;
    case InputEventType::Scroll: w.F32(e.value); break;
    case InputEventType::GamepadAdded:
    case InputEventType::GamepadRemoved: w.U8(e.device); break;
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp:
      w.U8(e.device);
      w.U8(static_cast<std::uint8_t>(e.button));
      break;
    case InputEventType::GamepadAxisMotion:
      w.U8(e.device);
      w.U8(static_cast<std::uint8_t>(e.axis));
      w.F32(e.value);
      break;
  }
}

// Returns "" or what is wrong with the event.
std::string ReadEvent(Reader& r, InputEvent& e) {
  const std::uint8_t type = r.U8();
  // Checked before the cast, and it relies on GamepadAxisMotion being the highest event type; a
  // type added after it would be refused here.
  if (type > static_cast<std::uint8_t>(InputEventType::GamepadAxisMotion))
    return "unknown event type " + std::to_string(type);
  // Starts from defaults, so the fields this event type does not store never carry over from an
  // earlier value of e.
  e = InputEvent{};
  e.type = static_cast<InputEventType>(type);
  switch (e.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      const std::uint8_t key = r.U8();
      if (key >= kKeyCount) return "unknown key " + std::to_string(key);
      e.key = static_cast<Key>(key);
      break;
    }
    case InputEventType::PointerDown:
    case InputEventType::PointerMove:
    case InputEventType::PointerUp:
      e.pointer = r.ZigZag();
      e.position.x = r.F32();
      e.position.y = r.F32();
      // The four bytes can hold any bit pattern, NaN and infinity included, so the value is tested
      // before it reaches the input code.
      if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return "pointer position is not a number";
      break;
    case InputEventType::Scroll:
      e.value = r.F32();
      if (!std::isfinite(e.value)) return "scroll value is not a number";
      break;
    case InputEventType::GamepadAdded:
    case InputEventType::GamepadRemoved: e.device = r.U8(); break;
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp: {
      e.device = r.U8();
      const std::uint8_t b = r.U8();
      if (b >= kGamepadButtonCount) return "unknown gamepad button " + std::to_string(b);
      e.button = static_cast<GamepadButton>(b);
      break;
    }
    case InputEventType::GamepadAxisMotion: {
      e.device = r.U8();
      const std::uint8_t a = r.U8();
      if (a >= kGamepadAxisCount) return "unknown gamepad axis " + std::to_string(a);
      e.axis = static_cast<GamepadAxis>(a);
      e.value = r.F32();
      if (!std::isfinite(e.value)) return "gamepad axis value is not a number";
      break;
    }
  }
  return {};
}

// Must equal the width of the hash that EncodeReplay appends last.
constexpr std::size_t kChecksumSize = 8;

}  // namespace

// The first match wins, which matters for a decoded file that repeats a key. The view points into
// the stored value or the fallback's text, so it must not outlive them or a change to that entry.
std::string_view Replay::Setup(std::string_view key, std::string_view fallback) const {
  for (const auto& [k, v] : setup)
    if (k == key) return v;
  return fallback;
}

// An existing key keeps its place and only its value changes, so the order of the pairs, which is
// also their order in the file, stays stable.
void Replay::SetSetup(std::string key, std::string value) {
  for (auto& [k, v] : setup)
    if (k == key) {
      v = std::move(value);
      return;
    }
  setup.emplace_back(std::move(key), std::move(value));
}

std::vector<std::uint8_t> EncodeReplay(const Replay& replay) {
  std::vector<std::uint8_t> out;
  out.reserve(64 + replay.events.size() * 8);
  Writer w(out);
  out.insert(out.end(), std::begin(kReplayMagic), std::end(kReplayMagic));
  w.UInt(kReplayFormat, 2);
  w.Str(replay.programVersion);
  w.UInt(replay.seed, 8);
  w.UInt(replay.pictureWidth, 2);
  w.UInt(replay.pictureHeight, 2);
  // The same capped count is written and used for the loop; if they differed, the decoder would
  // take the ticks for strings or the reverse.
  const std::size_t setupCount = std::min<std::size_t>(replay.setup.size(), 0xFFFF);
  w.UInt(setupCount, 2);
  for (std::size_t i = 0; i < setupCount; ++i) {
    w.Str(replay.setup[i].first);
    w.Str(replay.setup[i].second);
  }
  w.UInt(replay.ticks, 4);
  w.UInt(replay.endHash, 8);
  w.UInt(replay.events.size(), 4);
  std::uint32_t tick = 0;
  for (const ReplayEvent& e : replay.events) {
    // Ticks 3, 3, 10 are stored as 3, 0, 7. An event out of order gets 0 and so moves to the
    // latest tick before it: 5, 3, 8 are stored as 5, 0, 3 and read back as 5, 5, 8.
    w.Var(e.tick >= tick ? e.tick - tick : 0);  // events are kept in tick order
    tick = std::max(tick, e.tick);
    WriteEvent(w, e.event);
  }
  // The hash is computed before UInt appends anything, so it covers exactly the bytes in front of
  // it.
  w.UInt(Fnv1a(out.data(), out.size()), 8);
  return out;
}

bool DecodeReplay(const std::vector<std::uint8_t>& bytes, Replay& out, std::string& error) {
  constexpr std::size_t kMagicSize = sizeof(kReplayMagic);
  if (bytes.size() < kMagicSize || !std::equal(std::begin(kReplayMagic), std::end(kReplayMagic), bytes.begin())) {
    error = "not a Tempest Duel replay (no TDREPLAY header)";
    return false;
  }
  // 18 bytes is the least that holds magic, format and checksum; below that, the format read and
  // the subtraction for `body` would leave the data.
  if (bytes.size() < kMagicSize + 2 + kChecksumSize) {
    error = "truncated (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  // Judged before the checksum, so a file in another format is reported as such and not as
  // damaged.
  const std::uint16_t format = static_cast<std::uint16_t>(bytes[kMagicSize] | (bytes[kMagicSize + 1] << 8));
  if (format != kReplayFormat) {
    error = "replay format " + std::to_string(format) + " is not supported (this program reads format " +
            std::to_string(kReplayFormat) + ")";
    return false;
  }
  const std::size_t body = bytes.size() - kChecksumSize;
  Reader sum(bytes.data() + body, kChecksumSize);
  if (sum.UInt(8) != Fnv1a(bytes.data(), body)) {
    error = "damaged or truncated (checksum mismatch)";
    return false;
  }
  Reader r(bytes.data(), body);
  r.UInt(static_cast<int>(kMagicSize));  // magic and format, checked above
  r.UInt(2);
  Replay replay;
  replay.programVersion = r.Str();
  // A string cut short reads as empty and would look like a foreign version, so truncation is left
  // to the header check below.
  if (r.ok() && replay.programVersion != TEMPEST_VERSION) {
    error = "recorded by Tempest Duel " + replay.programVersion + "; this is " + TEMPEST_VERSION +
            " and plays only its own replays";
    return false;
  }
  replay.seed = r.UInt(8);
  replay.pictureWidth = static_cast<std::uint16_t>(r.UInt(2));
  replay.pictureHeight = static_cast<std::uint16_t>(r.UInt(2));
  const std::size_t setupCount = static_cast<std::size_t>(r.UInt(2));
  // Stops at the first failed read instead of adding up to 65535 empty pairs.
  for (std::size_t i = 0; i < setupCount && r.ok(); ++i) {
    std::string key = r.Str();
    std::string value = r.Str();
    replay.setup.emplace_back(std::move(key), std::move(value));
  }
  replay.ticks = static_cast<std::uint32_t>(r.UInt(4));
  replay.endHash = r.UInt(8);
  const std::size_t count = static_cast<std::size_t>(r.UInt(4));
  // One test covers all the header reads, because a failed read makes every later one fail as
  // well.
  if (!r.ok()) {
    error = "truncated header";
    return false;
  }
  if (replay.ticks > kMaxReplayTicks) {
    error = "claims " + std::to_string(replay.ticks) + " ticks; a replay holds at most " +
            std::to_string(kMaxReplayTicks) + " (an hour of play)";
    return false;
  }
  // Also bounds the reserve below: with 100 bytes left, a claim of more than 50 events is refused
  // before any memory is set aside for them.
  if (count > r.left() / 2) {  // every event takes at least two bytes
    error = "claims " + std::to_string(count) + " events but holds only " + std::to_string(r.left()) + " bytes";
    return false;
  }
  replay.events.reserve(count);
  // 64 bits wide, so a delta of 2^32 fails the range check below instead of being cut to 0.
  std::uint64_t tick = 0;
  for (std::size_t i = 0; i < count; ++i) {
    tick += r.Var();
    ReplayEvent e;
    const std::string problem = ReadEvent(r, e.event);
    // Tested before `problem`, since the zeros a failed read returns can pass for a valid event or
    // raise a misleading complaint.
    if (!r.ok() || r.bad()) {
      error = "truncated in event " + std::to_string(i);
      return false;
    }
    if (!problem.empty()) {
      error = "event " + std::to_string(i) + ": " + problem;
      return false;
    }
    if (tick > replay.ticks) {
      error = "event " + std::to_string(i) + " at tick " + std::to_string(tick) + " lies past the end (tick " +
              std::to_string(replay.ticks) + ")";
      return false;
    }
    e.tick = static_cast<std::uint32_t>(tick);
    replay.events.push_back(e);
  }
  if (r.left() != 0) {
    error = std::to_string(r.left()) + " unexpected bytes after the events";
    return false;
  }
  if (replay.pictureWidth == 0 || replay.pictureHeight == 0) {
    error = "picture size is zero";
    return false;
  }
  // The replay is built in a local and moved only here, so a failed return above leaves `out`
  // untouched.
  out = std::move(replay);
  return true;
}

bool SaveReplayFile(const std::string& path, const Replay& replay, std::string& error) {
  const std::vector<std::uint8_t> bytes = EncodeReplay(replay);
  // Beside the target, so the rename stays within one folder.
  const std::string temp = path + ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test because buffered bytes may reach the disk only now; a failed open or
    // write shows in the same test.
    f.close();
    if (!f) {
      error = "cannot write " + temp;
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is built first, since the remove below overwrites ec.
    error = "cannot move " + temp + " to " + path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

bool LoadReplayFile(const std::string& path, Replay& out, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "replay " + path + ": no such file";
    return false;
  }
  // A replay is a few kilobytes a minute; anything past this is not one of ours.
  constexpr std::uintmax_t kMaxBytes = 64u << 20;
  // The size is limited before the buffer is allocated. On failure file_size returns a huge value,
  // so ec is tested first and its message preferred.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxBytes) {
    error = "replay " + path + ": " + (ec ? ec.message() : "too large to be a replay");
    return false;
  }
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after it was measured gives a short read and fails here; an empty one
  // passes and is refused by DecodeReplay for its missing header.
  if (!f) {
    error = "replay " + path + ": cannot read";
    return false;
  }
  std::string why;
  if (!DecodeReplay(bytes, out, why)) {
    error = "replay " + path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace tempest::engine
