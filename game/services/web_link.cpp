/*
 * Checks web addresses and builds the store link from a configured prefix and an identifier.
 * StoreListingLink puts the prefix through IsWebAddress and the identifier through PercentEncode;
 * the encoded part holds only unreserved characters and %XX groups, so joining it on cannot bring
 * back a character the check refuses.
 */
#include "game/services/web_link.h"

#include "engine/core/log.h"

namespace tempest::game {
namespace {

// Plain ASCII ranges, so the outcome does not hang on the locale as std::isalnum's does.
bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Characters that end or split an address for whoever reads it next.
bool BreaksAnAddress(unsigned char c) {
  return c <= ' ' || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>';
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (url.starts_with("https://"))
    rest = url.substr(8);
  else if (url.starts_with("http://"))
    rest = url.substr(7);
  else
    return false;
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  if (host.empty()) return false;
  for (const char c : url)
    if (BreaksAnAddress(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    // Unsigned, so the shift below cannot give a negative index: byte 0xE9 splits into 14 and 9
    // and is written %E9.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0f];
    }
  }
  return out;
}

std::optional<std::string> StoreListingLink(std::string_view prefix, std::string_view identifier) {
  if (!IsWebAddress(prefix)) {
    engine::Log("The store link \"" + std::string(prefix.substr(0, 80)) + "\" is no web address: it is not used");
    return std::nullopt;
  }
  return std::string(prefix) + PercentEncode(identifier);
}

}  // namespace tempest::game
