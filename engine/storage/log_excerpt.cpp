/*
 * Copies at most maxBytes bytes and masks control bytes in that copy; the dots are added on top of
 * the limit.
 */
#include "engine/storage/log_excerpt.h"

namespace tempest::engine {

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
  const bool cut = text.size() > maxBytes;
  std::string out(text.substr(0, cut ? maxBytes : text.size()));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (cut) out += "...";
  return out;
}

}  // namespace tempest::engine
