#pragma once
// The content check's part for prices: the built-in price list (resources/charpriceinfo.xml,
// the form the store's price holders read) must give, entry by entry, the price each character
// of the character list has in its own data, so the two can never disagree.
#include <string>

namespace tempest::engine {
class ContentIssues;
class ContentRegistry;
}  // namespace tempest::engine

namespace tempest::game {

class CharacterListConfig;

/// The price list's path under the content root.
inline constexpr const char* kPriceListPath = "resources/charpriceinfo.xml";

/// Reports at the list's entries each way the price list under `contentRoot` disagrees with
/// the characters' data: unreadable, one entry too many or too few, or a price of its own.
void CheckPriceList(const CharacterListConfig& list, const std::string& contentRoot, engine::ContentIssues& issues);

/// Checks every character list read against the price list.
void RegisterPriceListCheck(engine::ContentRegistry& registry);

}  // namespace tempest::game
