#pragma once
// CharPriceInfo: the price of each character by its index, read from the built-in price list.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tempest::game {

/// A plain record read from the XML text resource "charpriceinfo".
struct CharPriceInfo {
  /// The built-in price list's resource name.
  static constexpr const char* kResourceName = "charpriceinfo";

  std::vector<std::int32_t> charPrices;

  /// The list in the text resource `path`; none (logged) when it is missing or is no price list.
  static std::optional<CharPriceInfo> Load(std::string_view path);
};

}  // namespace tempest::game
