/*
 * Turns XML text into a list of 32-bit integers, all or nothing: the first problem is logged with
 * the caller's source name and gives no value. The checks run from the outside in: well-formed
 * XML, a single root with the expected name, at most one list element under it, then each item's
 * text. ReadPriceInfo is the same reader with fixed element names, its result wrapped in a
 * PriceInfo.
 */
#include "engine/storage/xml_record_reader.h"

#include <charconv>
#include <pugixml.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/log_excerpt.h"

namespace tempest::engine {
namespace {

void Refuse(std::string_view source, const std::string& why) {
  Log(std::string(source) + ": not a readable record (" + why + ")");
}

// The item's text as a decimal integer; surrounding XML white space and a leading '+' are
// allowed, as our content tools write both.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  // For " +42\n" first is 1 and the last kept index is 3, so three characters remain: "+42". The
  // last index always exists here, as one non-space character was found.
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // from_chars takes a minus sign but no plus, so the plus is dropped first. "+-5" keeps its plus
  // and is therefore refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing characters, as in "12x"; ec catches empty digits and overflow,
  // as in "2147483648".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The character data of an element that must hold only text (comments are fine).
std::optional<std::string> TextOf(const pugi::xml_node& element) {
  std::string text;
  for (const pugi::xml_node& child : element.children()) {
    if (child.type() == pugi::node_element) return std::nullopt;
    // Pieces are joined without a separator, so "1", a comment and "2" read as "12".
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      text += child.value();
  }
  return text;
}

}  // namespace

std::optional<std::vector<std::int32_t>> ReadXmlIntList(std::string_view xml,
                                                        const XmlIntListShape& shape,
                                                        std::string_view source) {
  // pugixml expands no custom entities, so a hostile text cannot blow up in memory here.
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    Refuse(source,
           std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root;
  for (const pugi::xml_node& node : doc.children()) {
    if (node.type() != pugi::node_element) continue;
    if (root) {
      Refuse(source, "more than one root element");
      return std::nullopt;
    }
    root = node;
  }
  if (!root || shape.root != root.name()) {
    Refuse(source, "root element is <" + LogExcerpt(root ? root.name() : "") + ">, expected <" +
                       std::string(shape.root) + ">");
    return std::nullopt;
  }
  const std::string listName(shape.list);
  pugi::xml_node list = root.child(listName.c_str());
  if (list && list.next_sibling(listName.c_str())) {
    Refuse(source, "<" + listName + "> appears twice");
    return std::nullopt;
  }
  std::vector<std::int32_t> values;
  const std::string itemName(shape.item);
  std::size_t index = 0;
  // Without a list element this handle is null and has no children, so the result is an empty
  // list, not a failure. Children with other names are passed over and do not advance index.
  for (const pugi::xml_node& item : list.children(itemName.c_str())) {
    std::optional<std::string> text = TextOf(item);
    std::optional<std::int32_t> value = text ? ParseInt(*text) : std::nullopt;
    if (!value) {
      Refuse(source, "<" + itemName + "> " + std::to_string(index) + " is \"" +
                         (text ? LogExcerpt(*text) : std::string("(elements)")) +
                         "\", not a 32-bit integer");
      return std::nullopt;
    }
    values.push_back(*value);
    ++index;
  }
  return values;
}

std::optional<PriceInfo> ReadPriceInfo(std::string_view xml, std::string_view source) {
  std::optional<std::vector<std::int32_t>> prices =
      ReadXmlIntList(xml, {"PriceInfo", "characters", "price"}, source);
  if (!prices) return std::nullopt;
  return PriceInfo{std::move(*prices)};
}

}  // namespace tempest::engine
