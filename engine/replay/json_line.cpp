/*
 * Appends JSON text to one reused buffer. Begin opens the outer object at depth 0, the field,
 * element and nesting calls append to it, and End closes it and returns a view of the buffer.
 * Before a member's value, Key or Separator decides on the comma from hasMember_ at the current
 * depth. Values are written through the pointer Room returns, which holds only until the buffer
 * next grows.
 */
#include "engine/replay/json_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/assert.h"

namespace tempest::engine {

// Doubling keeps growth rare; the other term covers one large piece: with 2048 held, 2000 used and
// 5000 wanted, the new size is 7000.
void JsonLine::Grow(std::size_t n) { text_.resize(std::max(text_.size() * 2, size_ + n)); }

void JsonLine::Begin() {
  size_ = 0;
  Put('{');
  depth_ = 0;
  hasMember_[0] = false;
}

std::string_view JsonLine::End() {
  TEMPEST_ASSERT(depth_ == 0);
  Put("}\n");
  return {text_.data(), size_};
}

void JsonLine::Separator() {
  if (hasMember_[depth_]) Put(',');
  hasMember_[depth_] = true;
}

void JsonLine::Key(std::string_view key) {
  Separator();
  if (key.empty()) return;  // an array element
  Put('"');
  Put(key);
  Put("\":");
}

void JsonLine::Quoted(std::string_view s) {
  Put('"');
  // Runs of plain characters go in at once; only quotes, backslashes and control characters
  // are escaped.
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Unsigned, because a UTF-8 byte from 0x80 up could otherwise be negative and pass for a
    // control character.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    // For a"b this puts a at i = 1; the escape follows, and the tail after the loop puts b.
    Put(s.substr(run, i - run));
    run = i + 1;
    switch (c) {
      case '"': Put("\\\""); break;
      case '\\': Put("\\\\"); break;
      case '\n': Put("\\n"); break;
      case '\t': Put("\\t"); break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        Put(std::string_view(escape, sizeof escape));
      }
    }
  }
  Put(s.substr(run));
  Put('"');
}

void JsonLine::Number(float v) {
  if (!std::isfinite(v)) {  // JSON has no NaN or infinity
    Put("null");
    return;
  }
  // One reservation serves all the writes through p: the longest fixed-point text is a sign, 12
  // digits, the point and 4 decimals.
  char* p = Room(32);
  const double scaled = static_cast<double>(v) * 1e4;
  if (std::abs(scaled) >= 9e15) {  // past fixed point's reach: the shortest exact text
    size_ = static_cast<std::size_t>(std::to_chars(p, p + 32, v).ptr - text_.data());
    return;
  }
  // Four decimals, trailing zeros dropped: integer formatting is many times quicker than the
  // shortest exact float, and a trace reads better for it.
  const long long ticks = std::llround(scaled);
  if (ticks == 0) {  // no "-0"
    Put('0');
    return;
  }
  unsigned long long magnitude = static_cast<unsigned long long>(ticks < 0 ? -ticks : ticks);
  if (ticks < 0) *p++ = '-';
  p = std::to_chars(p, p + 24, magnitude / 10000).ptr;
  // 1.25 is 12500 ticks, so 2500 is cut to .25; 0.05 is 500 ticks, padded to 0500 and cut to .05.
  if (unsigned long long fraction = magnitude % 10000; fraction != 0) {
    char digits[4];
    for (int i = 3; i >= 0; --i, fraction /= 10) digits[i] = static_cast<char>('0' + fraction % 10);
    int count = 4;
    while (digits[count - 1] == '0') --count;
    *p++ = '.';
    std::memcpy(p, digits, static_cast<std::size_t>(count));
    p += count;
  }
  size_ = static_cast<std::size_t>(p - text_.data());
}

void JsonLine::Field(std::string_view key, std::int64_t v) {
  Key(key);
  // Room must come after Key, which can move the buffer; the longest int64 takes 20 characters.
  char* p = Room(24);
  size_ = static_cast<std::size_t>(std::to_chars(p, p + 24, v).ptr - text_.data());
}

void JsonLine::Field(std::string_view key, float v) {
  Key(key);
  Number(v);
}

void JsonLine::Field(std::string_view key, bool v) {
  Key(key);
  Put(v ? "true" : "false");
}

void JsonLine::Field(std::string_view key, std::string_view v) {
  Key(key);
  Quoted(v);
}

// The pair opens no depth of its own, so its comma is put by hand.
void JsonLine::Field(std::string_view key, glm::vec2 v) {
  Key(key);
  Put('[');
  Number(v.x);
  Put(',');
  Number(v.y);
  Put(']');
}

void JsonLine::NullField(std::string_view key) {
  Key(key);
  Put("null");
}

void JsonLine::BeginObject(std::string_view key) {
  // Key marks the member at the parent's depth before the new level starts empty; that mark gives
  // the next sibling its comma.
  Key(key);
  Put('{');
  TEMPEST_ASSERT(depth_ + 1 < 16);
  hasMember_[++depth_] = false;
}

void JsonLine::EndObject() {
  TEMPEST_ASSERT(depth_ > 0);
  Put('}');
  --depth_;
}

void JsonLine::BeginArray(std::string_view key) {
  Key(key);
  Put('[');
  TEMPEST_ASSERT(depth_ + 1 < 16);
  hasMember_[++depth_] = false;
}

void JsonLine::EndArray() {
  TEMPEST_ASSERT(depth_ > 0);
  Put(']');
  --depth_;
}

void JsonLine::Element(float v) {
  Separator();
  Number(v);
}

void JsonLine::Element(std::int64_t v) { Field({}, v); }

void JsonLine::Element(bool v) { Field({}, v); }

void JsonLine::Element(std::string_view v) { Field({}, v); }

}  // namespace tempest::engine
