/*
 * Compares the built-in price file with the character list by position and reports differences as
 * content issues. A file that cannot be read or parsed ends the check with one issue; otherwise
 * the count is compared first, then each price. RegisterPriceListCheck ties this to the registry's
 * asset checks.
 */
#include "game/store/price_list_check.h"

#include <filesystem>
#include <optional>

#include "engine/content/content_error.h"
#include "engine/content/content_registry.h"
#include "engine/content/json_text.h"
#include "engine/storage/xml_record_reader.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"

namespace tempest::game {

void CheckPriceList(const CharacterListConfig& list, const std::string& contentRoot, engine::ContentIssues& issues) {
  std::string text, problem;
  if (!engine::ReadTextFile((std::filesystem::path(contentRoot) / kPriceListPath).string(), engine::kMaxContentBytes,
                            text, problem))
    return issues.Add("/listCharacter", std::string(kPriceListPath) + ": " + problem);
  const std::optional<engine::PriceInfo> prices = engine::ReadPriceInfo(text, kPriceListPath);
  if (!prices)
    return issues.Add("/listCharacter", std::string(kPriceListPath) + " is no <PriceInfo><characters><price>N</price>…");
  // The whole list as it should read, so a mismatch says how to mend it.
  std::string expected;
  // An empty entry is written as price 0 so that later prices keep their positions in the expected
  // text.
  for (const auto& c : list.listCharacter) expected += "<price>" + std::to_string(c.get() ? c->price : 0) + "</price>";
  const std::size_t count = list.listCharacter.size();
  if (prices->charPrices.size() != count)
    issues.Add("/listCharacter", std::string(kPriceListPath) + " lists " + std::to_string(prices->charPrices.size()) +
                                     " prices for " + std::to_string(count) + " characters; expected " + expected);
  // A wrong count does not end the check; the loop covers the positions both lists have. With 5
  // characters and 4 prices, the count is reported and entries 0 to 3 are still compared.
  for (std::size_t i = 0; i < count && i < prices->charPrices.size(); ++i) {
    const CharacterData* character = list.listCharacter[i].get();
    // An empty entry has no price of its own to compare, and no name for the message.
    if (!character || prices->charPrices[i] == character->price) continue;
    issues.Add("/listCharacter/" + std::to_string(i),
               character->name + " costs " + std::to_string(character->price) + " in its data, " +
                   std::to_string(prices->charPrices[i]) + " in " + kPriceListPath + "; expected " + expected);
  }
}

void RegisterPriceListCheck(engine::ContentRegistry& registry) {
  registry.AddAssetCheck(CharacterListConfig::kTypeName, [](const engine::DataAsset& asset, const std::string& root,
                                                            engine::ContentIssues& issues) {
    // The downcast relies on the check being registered under CharacterListConfig's own type name.
    CheckPriceList(static_cast<const CharacterListConfig&>(asset), root, issues);
  });
}

}  // namespace tempest::game
