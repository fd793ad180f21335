#pragma once
// JsonLine: builds one line of JSON into a buffer it keeps, with no allocation once the buffer
// has grown to a line's size, so a trace can write every tick of a fight. Numbers have at most
// four decimals (a tenth of a millimetre at a metre per unit), huge ones the shortest exact
// text; NaN and infinity are null. Keys are the code's own names and go in as they are; text
// values are escaped.
//
//   line.Begin();
//   line.Field("tick", 12);
//   line.BeginArray("fighters");
//   line.BeginObject(); line.Field("side", "PLAYER"); line.EndObject();
//   line.EndArray();
//   std::string_view text = line.End();  // {"tick":12,"fighters":[{"side":"PLAYER"}]}\n
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace tempest::engine {

class JsonLine {
 public:
  JsonLine() : text_(2048, '\0') {}

  /// Starts a new line (an object).
  void Begin();
  /// Closes the line and returns it, newline included; valid until the next Begin.
  std::string_view End();

  void Field(std::string_view key, std::int64_t v);
  void Field(std::string_view key, int v) { Field(key, static_cast<std::int64_t>(v)); }
  void Field(std::string_view key, std::uint32_t v) { Field(key, static_cast<std::int64_t>(v)); }
  void Field(std::string_view key, float v);
  void Field(std::string_view key, double v) { Field(key, static_cast<float>(v)); }
  void Field(std::string_view key, bool v);
  void Field(std::string_view key, std::string_view v);
  void Field(std::string_view key, const char* v) { Field(key, std::string_view(v ? v : "")); }
  /// [x, y]
  void Field(std::string_view key, glm::vec2 v);
  void NullField(std::string_view key);

  /// An object as a field's value, or (with no key) as the next element of an array.
  void BeginObject(std::string_view key = {});
  void EndObject();
  void BeginArray(std::string_view key);
  void EndArray();
  /// Elements of the array being written.
  void Element(float v);
  void Element(std::int64_t v);
  void Element(bool v);
  void Element(std::string_view v);
  void Element(const char* v) { Element(std::string_view(v ? v : "")); }

 private:
  void Key(std::string_view key);
  void Separator();
  void Number(float v);
  void Quoted(std::string_view s);
  // Room for `n` more characters at the end of the line.
  char* Room(std::size_t n) {
    if (size_ + n > text_.size()) Grow(n);
    return text_.data() + size_;
  }
  void Grow(std::size_t n);
  void Put(char c) {
    *Room(1) = c;
    ++size_;
  }
  void Put(std::string_view s) {
    if (s.empty()) return;  // an empty view may have no data at all, which memcpy must not see
    std::memcpy(Room(s.size()), s.data(), s.size());
    size_ += s.size();
  }

  // The line is text_[0, size_); text_ only grows.
  std::string text_;
  std::size_t size_ = 0;
  // Whether the open object or array at each depth has a member yet.
  bool hasMember_[16] = {};
  int depth_ = 0;
};

}  // namespace tempest::engine
