#pragma once
// The content check's part for prices: the built-in price list (resources/charpriceinfo.xml,
// the form the store's price holders read) must give, entry by entry, the price each character
// of the character list has in its own data, so the two can never disagree.
namespace tempest::engine {
class AssetCache;
}

namespace tempest::game {

/// The price list's path under the content root.
inline constexpr const char* kPriceListPath = "resources/charpriceinfo.xml";

/// Reports to `cache`'s error sink each way the price list under its root disagrees with the
/// character data: unreadable, one entry too many or too few, or a price of its own.
void CheckPriceList(engine::AssetCache& cache);

}  // namespace tempest::game
