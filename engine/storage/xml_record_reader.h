#pragma once
// Reading plain records from XML texts (the price list is the one the game ships).
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tempest::engine {

/// Element names of a record that is one list of integers:
/// <root><list><item>12</item><item>-3</item>...</list></root>.
struct XmlIntListShape {
  std::string_view root;
  std::string_view list;
  std::string_view item;
};

/// The integers of `xml` read as `shape`, in document order. A missing list reads as empty;
/// elements of other names are skipped. No record, and one log line naming `source`, when the
/// text is not well-formed XML, its root is another element, the list appears twice, or an item
/// is not a decimal 32-bit integer.
std::optional<std::vector<std::int32_t>> ReadXmlIntList(std::string_view xml,
                                                        const XmlIntListShape& shape,
                                                        std::string_view source);

/// The price list: the price of each character, by character index.
struct PriceInfo {
  std::vector<std::int32_t> charPrices;
};

/// Reads the price list XML: <PriceInfo><characters><price>N</price>...</characters></PriceInfo>.
std::optional<PriceInfo> ReadPriceInfo(std::string_view xml,
                                       std::string_view source = "charpriceinfo");

}  // namespace tempest::engine
