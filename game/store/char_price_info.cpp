/*
 * Builds the price record in two steps, reading the text resource and then parsing it; a failure
 * of either step gives nullopt instead of a record.
 */
#include "game/store/char_price_info.h"

#include "engine/storage/text_resource.h"
#include "engine/storage/xml_record_reader.h"

namespace tempest::game {

std::optional<CharPriceInfo> CharPriceInfo::Load(std::string_view path) {
  const std::optional<std::string> text = engine::LoadTextResource(path);
  if (!text) return std::nullopt;
  std::optional<engine::PriceInfo> prices = engine::ReadPriceInfo(*text, path);
  if (!prices) return std::nullopt;
  return CharPriceInfo{std::move(prices->charPrices)};
}

}  // namespace tempest::game
