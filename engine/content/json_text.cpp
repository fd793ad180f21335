/*
 * Reads bounded text files and parses JSON, turning failures into false and a message. Both
 * ParseJsonText overloads share Parse, which measures nesting on the raw text before the library
 * builds a tree. Results reach the caller's output only on success.
 */
#include "engine/content/json_text.h"

#include <filesystem>
#include <fstream>

namespace tempest::engine {
namespace {

// The offset where `text` first nests deeper than kMaxJsonDepth, or npos. Brackets inside
// strings do not count; the parse that follows judges everything else.
std::size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 256, the 257th open bracket is the one whose offset is returned.
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      // Stray closers can take this below zero; the parse stops at the first of them, so what
      // follows is not built.
      --depth;
    }
  }
  return std::string_view::npos;
}

template <class Json>
bool Parse(std::string_view text, Json& out, std::string& error) {
  if (const std::size_t at = TooDeepAt(text); at != std::string_view::npos) {
    error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at byte " + std::to_string(at);
    return false;
  }
  try {
    out = Json::parse(text.begin(), text.end());
    return true;
  } catch (const nlohmann::json::exception& e) {  // the whole family: parse, range, type errors
    error = "malformed JSON: " + JsonErrorMessage(e);
    return false;
  }
}

std::string Bytes(std::size_t n) {
  // 8388608 gives "8 MiB", while 1000 gives "1000 bytes".
  return n % (1u << 20) == 0 ? std::to_string(n >> 20) + " MiB" : std::to_string(n) + " bytes";
}

}  // namespace

bool ReadTextFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // A missing path passes this test and is reported by the failed open below.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    error = "not a regular file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  std::string read;
  char piece[1 << 16];
  // The last, shorter piece makes read() fail though bytes arrived; gcount() keeps them from being
  // lost.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    read.append(piece, static_cast<std::size_t>(in.gcount()));
    if (read.size() > maxBytes) {
      error = "larger than " + Bytes(maxBytes);
      return false;
    }
  }
  if (in.bad()) {
    error = "cannot be read";
    return false;
  }
  text = std::move(read);
  return true;
}

bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error) {
  return Parse(text, out, error);
}

bool ParseJsonText(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
  return Parse(text, out, error);
}

std::string JsonErrorMessage(const std::exception& e) {
  std::string m = e.what();
  // "[json.exception.type_error.302] type must be string" becomes "type must be string".
  if (auto close = m.find("] "); m.starts_with("[json.exception.") && close != std::string::npos)
    m.erase(0, close + 2);
  return m;
}

}  // namespace tempest::engine
