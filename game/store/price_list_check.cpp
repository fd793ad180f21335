#include "game/store/price_list_check.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/asset_cache.h"
#include "engine/content/json_text.h"
#include "engine/storage/xml_record_reader.h"
#include "game/data/asset_paths.h"
#include "game/data/character_data.h"
#include "game/data/character_list_config.h"

namespace tempest::game {

void CheckPriceList(engine::AssetCache& cache) {
  // Content without a character list (a test's, a module's own) has no prices to agree with.
  std::error_code missing;
  if (!std::filesystem::is_regular_file(std::filesystem::path(cache.root()) / asset_paths::kCharacterList, missing))
    return;
  engine::ContentIssues issues(kPriceListPath, &cache.errorSink());
  const auto* list = cache.Get<CharacterListConfig>(asset_paths::kCharacterList);
  if (!list) return;  // the list's own errors are reported with it
  std::string text, problem;
  if (!engine::ReadTextFile((std::filesystem::path(cache.root()) / kPriceListPath).string(), engine::kMaxContentBytes,
                            text, problem))
    return issues.Add("", problem);
  const std::optional<engine::PriceInfo> prices = engine::ReadPriceInfo(text, kPriceListPath);
  if (!prices) return issues.Add("", "not a price list: <PriceInfo><characters><price>N</price>...");
  // The whole list as it should read, so a mismatch says how to mend it.
  std::string expected;
  for (const auto& c : list->listCharacter)
    expected += "<price>" + std::to_string(c.get() ? c->price : 0) + "</price>";
  const std::size_t count = list->listCharacter.size();
  if (prices->charPrices.size() != count)
    issues.Add("/characters", "lists " + std::to_string(prices->charPrices.size()) + " prices for the " +
                                  std::to_string(count) + " characters of " + asset_paths::kCharacterList +
                                  "; expected " + expected);
  for (std::size_t i = 0; i < count && i < prices->charPrices.size(); ++i) {
    const CharacterData* character = list->listCharacter[i].get();
    if (!character || prices->charPrices[i] == character->price) continue;
    issues.Add("/characters/price/" + std::to_string(i),
               character->name + " costs " + std::to_string(character->price) + " in " +
                   list->listCharacter[i].path() + ", not " + std::to_string(prices->charPrices[i]) + "; expected " +
                   expected);
  }
}

}  // namespace tempest::game
