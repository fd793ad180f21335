#pragma once
// Web links: the checks a link passes before the browser sees it, and the store-page link built
// from a configured prefix and the app's identifier.
#include <optional>
#include <string>
#include <string_view>

namespace tempest::game {

/// The app's package identifier, as the store lists it.
inline constexpr const char* kApplicationIdentifier = "com.tempestduel.game";

/// An http or https address with a host and nothing a browser or a shell would read as more
/// than one address: no spaces, control characters, quotes, backslashes or angle brackets.
bool IsWebAddress(std::string_view url);

/// `value` with every byte outside the unreserved set (letters, digits, - . _ ~) written as %XX,
/// so it stays one query value whatever it holds.
std::string PercentEncode(std::string_view value);

/// The store page of `identifier`: `prefix` (an address ending in its query key, such as
/// "https://store.example/apps/details?id=") followed by the encoded identifier. Nothing (and a
/// log line) when the prefix is no web address.
std::optional<std::string> StoreListingLink(std::string_view prefix, std::string_view identifier);

}  // namespace tempest::game
