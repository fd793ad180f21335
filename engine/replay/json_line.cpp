#include "engine/replay/json_line.h"

#include <charconv>
#include <cmath>

#include "engine/core/assert.h"

namespace tempest::engine {

void JsonLine::Begin() {
  text_.clear();
  text_ += '{';
  depth_ = 0;
  hasMember_[0] = false;
}

std::string_view JsonLine::End() {
  TEMPEST_ASSERT(depth_ == 0);
  text_ += "}\n";
  return text_;
}

void JsonLine::Separator() {
  if (hasMember_[depth_]) text_ += ',';
  hasMember_[depth_] = true;
}

void JsonLine::Key(std::string_view key) {
  Separator();
  if (key.empty()) return;  // an array element
  Quoted(key);
  text_ += ':';
}

void JsonLine::Quoted(std::string_view s) {
  text_ += '"';
  for (char c : s) {
    switch (c) {
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      case '\n': text_ += "\\n"; break;
      case '\t': text_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          text_ += "\\u00";
          text_ += kHex[(c >> 4) & 0xF];
          text_ += kHex[c & 0xF];
        } else {
          text_ += c;
        }
    }
  }
  text_ += '"';
}

void JsonLine::Number(float v) {
  if (!std::isfinite(v)) {  // JSON has no NaN or infinity
    text_ += "null";
    return;
  }
  if (v == 0.0f) v = 0.0f;  // no "-0"
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
}

void JsonLine::Field(std::string_view key, std::int64_t v) {
  Key(key);
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  text_.append(buf, r.ptr);
}

void JsonLine::Field(std::string_view key, float v) {
  Key(key);
  Number(v);
}

void JsonLine::Field(std::string_view key, bool v) {
  Key(key);
  text_ += v ? "true" : "false";
}

void JsonLine::Field(std::string_view key, std::string_view v) {
  Key(key);
  Quoted(v);
}

void JsonLine::Field(std::string_view key, glm::vec2 v) {
  Key(key);
  text_ += '[';
  Number(v.x);
  text_ += ',';
  Number(v.y);
  text_ += ']';
}

void JsonLine::NullField(std::string_view key) {
  Key(key);
  text_ += "null";
}

void JsonLine::BeginObject(std::string_view key) {
  Key(key);
  text_ += '{';
  TEMPEST_ASSERT(depth_ + 1 < 16);
  hasMember_[++depth_] = false;
}

void JsonLine::EndObject() {
  TEMPEST_ASSERT(depth_ > 0);
  text_ += '}';
  --depth_;
}

void JsonLine::BeginArray(std::string_view key) {
  Key(key);
  text_ += '[';
  TEMPEST_ASSERT(depth_ + 1 < 16);
  hasMember_[++depth_] = false;
}

void JsonLine::EndArray() {
  TEMPEST_ASSERT(depth_ > 0);
  text_ += ']';
  --depth_;
}

void JsonLine::Element(float v) {
  Separator();
  Number(v);
}

void JsonLine::Element(std::int64_t v) { Field({}, v); }

}  // namespace tempest::engine
